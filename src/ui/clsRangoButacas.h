#pragma once
// One sold or reserved stretch of a seat of a dated service, from the stop
// where it begins to the stop where it ends; the stops carry their order
// along the journey. Screens that draw a seat map also keep where a seat
// lies in it in these records (row, column, deck), as they choose.

#include <QString>
#include <QtGlobal>

class clsRangoButacas {
public:
    qint32 OrdenOrigen = 0;   // order of the stop where it begins
    qint32 OrdenDestino = 0;  // order of the stop where it ends
    QString Asiento;          // the seat number
    QString Destino;          // the stops as the server delivers them
    QString Origen;
    QString Codigo;           // the stretch's own code
};
