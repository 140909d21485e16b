#include "gallery.h"

void shootEasy(Gallery &) {}
