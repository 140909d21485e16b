#include "uabout.h"

TfAbout *fAbout = nullptr;

TfAbout::TfAbout(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    fixClientSize();
}
