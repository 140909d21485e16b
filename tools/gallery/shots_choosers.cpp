#include "gallery.h"

void shootChoosers(Gallery &) {}
