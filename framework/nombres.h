// Large numbers as the programs write them: digits in groups of three, separated by blanks.
#pragma once

#include "drawing/text.h"

// t with a blank before each group of three characters from its right end, as long as a
// character stands before the group, and at most blancsMax blanks: "1234567" gives "1 234 567"
// (blancsMax 2) or "1234 567" (1), "348" stays whole. Every character counts, so a signed text
// " 348" gives "  348".
Text groupeParTrois(TextView t, int blancsMax);

// A number written with "." as its decimal point, as the conversions show it: "," for the point,
// "0" before a point that comes first, the whole part grouped from the right and the decimals from
// the left, at most two blanks each: "1234.5678" gives "1 234,567 8", "5." gives "5,".
Text nombreDecimalGroupe(TextView t);

// Digits as the pupil types a large number: each after a blank, and two more blanks between the
// groups of three from the right: "1234" gives " 1   2 3 4".
Text chiffresEspaces(TextView chiffres);
