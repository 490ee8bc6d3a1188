#pragma once
// ΔT = TT - UT, the seconds by which the Earth's rotation lags the uniform time of the ephemeris.
namespace vuvu {

// `year` with its fraction (2000.5 is the middle of 2000). The polynomials of Espenak and Meeus
// (2006): fitted to the observed values up to 2005 and extrapolated after, so a term after 2005
// is uncertain by the difference of the extrapolations, about a minute by 2100.
double DeltaTSeconds(double year);

} // namespace vuvu
