#pragma once
// The five-grid arithmetic on stroke counts.

struct GridNumbers {
    int heaven;  // 天格
    int person;  // 人格
    int earth;   // 地格
    int total;   // 总格
    int outer;   // 外格, double names only; 0 for a single name, which has none
};

// G2 is ignored for a single name.
GridNumbers ComputeGrids(int surname, int given1, int given2, bool doubleName);
