#pragma once
// The columns of the grid of a reimbursement's services (the sections of a
// trip), found by their headers: the trip's closing and the reimbursement's
// assignment read the same grid. A column the grid lacks keeps what the
// search answers for none.

#include <array>

class vaSpread;

struct ColumnasTramos {
    int Sel = -1, IR = -1, FR = -1, Serv = -1, Emp = -1, Fecha = -1, Hora = -1, Desde = -1, Hasta = -1;
    int FechaD = -1, HoraD = -1, FechaH = -1, HoraH = -1, HorasF = -1, Reintegros = -1, Icono = -1;
    int Plantilla = -1, PDescripcion = -1, PMontoFijo = -1, FechaCV = -1, HoraCV = -1;
    // Breakfast, lunch, tea, dinner and bed counts of a section's template.
    std::array<int, 5> PCant{-1, -1, -1, -1, -1};

    void Buscar(const vaSpread* grilla);
};
