#include "unit1.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    // The main page opens centred; every other window inherits that through the hand-over.
    setPosition(poDesktopCenter);
    fixClientSize();
}
