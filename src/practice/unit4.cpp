#include "unit4.h"

THard *Hard = nullptr;

THard::THard(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    fixClientSize();
}
