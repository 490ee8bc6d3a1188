#pragma once
// Where the Sun is seen from the Earth's centre: its apparent ecliptic longitude, of the true
// equinox of date, which the solar terms divide into 24 parts.
namespace vuvu {

constexpr double kJ2000 = 2451545.0;

// `jde`: the Julian date in dynamical time (TT). Degrees in [0, 360).
double ApparentSolarLongitude(double jde);
// The nutation in longitude, in degrees.
double NutationInLongitude(double jde);

} // namespace vuvu
