#include "unit3.h"

TEasy *Easy = nullptr;

TEasy::TEasy(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    fixClientSize();
}
