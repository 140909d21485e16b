#include "unit2.h"

TForm2 *Form2 = nullptr;

namespace unit2 {
qint32 I = 0;
}

TForm2::TForm2(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    fixClientSize();
}
