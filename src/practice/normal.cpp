#include "normal.h"

TNorma *Norma = nullptr;

TNorma::TNorma(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    fixClientSize();
}
