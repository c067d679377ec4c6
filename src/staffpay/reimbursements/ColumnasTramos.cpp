/*
 * Fills the column positions by searching the grid for each header text, so the literals here must
 * match the grid's headers.
 */
#include "ColumnasTramos.h"

#include <QString>

#include "ui/FuncionesVarias_Grillas.h"

void ColumnasTramos::Buscar(const vaSpread* grilla)
{
    // Positions are a snapshot: after the grid's columns change, Buscar has to run again.
    const auto buscar = [grilla](const char* nombre) {
        QString n = QString::fromUtf8(nombre);
        return FuncionesVarias::GrillaBuscarColumna(grilla, n);
    };
    Sel = buscar("Sel");
    IR = buscar("IR");
    FR = buscar("FR");
    Serv = buscar("Serv.");
    Emp = buscar("Emp.");
    Fecha = buscar("Fecha");
    Hora = buscar("Hora");
    Desde = buscar("Desde");
    Hasta = buscar("Hasta");
    FechaD = buscar("FechaD");
    HoraD = buscar("HoraD");
    FechaH = buscar("FechaH");
    HoraH = buscar("HoraH");
    HorasF = buscar("HorasF");
    Reintegros = buscar("Reintegros");
    // The icon column's header is a single space, not an empty text.
    Icono = buscar(" ");
    Plantilla = buscar("Plantilla");
    PDescripcion = buscar("PDescripcion");
    PMontoFijo = buscar("PMontoFijo");
    FechaCV = buscar("FechaCV");
    HoraCV = buscar("HoraCV");
    // This order fixes the meaning of each PCant index, from breakfast at 0 to the bed at 4.
    const char* const cant[] = {"PDesayunoCant", "PAlmuerzoCant", "PMeriendaCant", "PCenaCant", "PCamaCant"};
    for (size_t k = 0; k < PCant.size(); ++k)
        PCant[k] = buscar(cant[k]);
}
