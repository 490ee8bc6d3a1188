#pragma once
// The Earth's heliocentric ecliptic longitude and distance, of the mean ecliptic and equinox of
// date, from the VSOP87D series: the longitude's terms down to 1e-7 radians (a few hundredths of
// an arcsecond over 1900-2100, far finer than a solar term needs), the distance's down to 1e-5 AU
// (only the aberration needs it).
namespace vuvu {

// `tau`: Julian millennia of dynamical time from J2000.0. Radians, not reduced to one turn.
double EarthLongitude(double tau);
// The Sun's distance in AU.
double EarthRadius(double tau);

} // namespace vuvu
