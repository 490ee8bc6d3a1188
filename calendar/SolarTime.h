#pragma once
// True solar time: the clock of the Sun at a place, which a sundial there shows.
namespace vuvu {

// Apparent minus mean solar time at `jde` (TT), in minutes: from about -14 in February to
// about +16 in early November.
double EquationOfTimeMinutes(double jde);
// The seconds to add to a clock reading of UTC+`offsetMinutes` to get the true solar time at
// `longitude` (degrees, east positive) at the moment `jdUt`.
double TrueSolarShiftSeconds(double jdUt, int offsetMinutes, double longitude);

} // namespace vuvu
