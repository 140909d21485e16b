/*
 * Builds the module chooser window and holds MODULE, which selects the panel TForm2 shows.
 */
#include "unit6.h"

#include "app/colors.h"

TForm3 *Form3 = nullptr;

namespace unit6 {
quint8 MODULE = 0;
}

TForm3::TForm3(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    setColor(clInfoBk());
    fixClientSize();
}
