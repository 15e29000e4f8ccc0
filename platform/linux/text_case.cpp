// The code page's own lower-case mapping.
#include "platform/text_case.h"

#include "platform/cp1251.h"

unsigned char SystemLowerCase(unsigned char character) {
    return Cp1251ToLower(character);
}
