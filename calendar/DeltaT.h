#pragma once
// ΔT = TT - UT, the seconds by which the Earth's rotation lags the uniform time of the ephemeris.
namespace vuvu {

// `year` with its fraction (2000.5 is the middle of 2000). Before 1973 the polynomials of
// Espenak and Meeus (2006), fitted to the observations; from 1973 to 2025 the observed values
// (DeltaT.cpp gives their source), joined by straight lines; after 2025 an extrapolation from the
// last observed value, uncertain by seconds within a decade and by about a minute by 2100.
double DeltaTSeconds(double year);

} // namespace vuvu
