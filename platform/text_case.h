// The system's lower-case conversion of Windows-1251 text, applied to a typed answer.
#pragma once

// The small letter of a Windows-1251 character; every byte that is no capital letter stays.
unsigned char SystemLowerCase(unsigned char character);
