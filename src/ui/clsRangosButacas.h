#pragma once
// The sold and reserved stretches of the seats of one dated service, and the
// two questions asked of them: the stretch of a seat that begins at a stop,
// and the seats that are free over the stretch of a given one (those a
// passenger could be moved to).
//
//   clsRangosButacas rangos;
//   rangos.ClaseAplicacion = app;
//   rangos.Empresa = "ZOL";
//   rangos.CodigoServicio = "5101";
//   rangos.FechaServicio = salida;
//   rangos.CargarRangosButacas();
//   QStringList libres;
//   rangos.BuscarButacasAsignables("12", 1, libres);   // libres[0] is empty
//
// The stretches are held in the order added; an item may also carry a text
// key, unique in the collection and compared without regard to case.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "clsRangoButacas.h"

class ClsAplicacion;

class clsRangosButacas {
public:
    ClsAplicacion* ClaseAplicacion = nullptr;
    QDateTime FechaServicio;
    QString CodigoServicio;
    QString Empresa;

    // The new stretch, appended under the key when it is not empty; null, and
    // nothing appended, when another stretch already carries that key.
    clsRangoButacas* Add(const QString& Codigo, const QString& Origen, const QString& Destino, const QString& Asiento,
                         qint32 OrdenDestino, qint32 OrdenOrigen, const QString& sKey = QString());
    // A stretch by position (from 1) or key; null when there is none.
    clsRangoButacas* Item(int posicion);
    const clsRangoButacas* Item(int posicion) const;
    clsRangoButacas* Item(const QString& clave);
    const clsRangoButacas* Item(const QString& clave) const;
    int Count() const { return int(m_rangos.size()); }
    // False when there is no such stretch.
    bool Remove(int posicion);
    bool Remove(const QString& clave);

    // Replaces the stretches with those of the service (Butacas_Rangos2). A
    // failed query leaves none (the application object has said why); a row
    // whose stop orders are not whole numbers is left out. False when the
    // query failed.
    bool CargarRangosButacas();

    // The first stretch of the seat (its number compared as text) that begins
    // at that stop order; an empty record with orders 0 when there is none.
    clsRangoButacas ObtenerRangoButaca(const QString& Butaca, qint32 OrdenOrigen) const;

    // The seats free over the stretch of the seat that begins at OrdenOrigen
    // (up to that stretch's end; 0 when the seat has none there), from
    // element 1 on: the seat of every stretch whose seat is free there, once
    // per stretch. Element 0 is always empty.
    // With Prueba::Solapamiento a seat is free when none of its stretches
    // overlaps the asked one (begins before its end and ends after its start).
    enum class Prueba { Propia, Solapamiento };
    void BuscarButacasAsignables(const QString& Butaca, qint32 OrdenOrigen, QStringList& VectorButacas,
                                 Prueba prueba = Prueba::Propia) const;

private:
    struct Entrada {
        std::unique_ptr<clsRangoButacas> rango;
        QString clave;   // normalised; empty without key
    };
    static QString Normalizar(const QString& clave) { return clave.toCaseFolded(); }
    // Positions of the stretches of each seat.
    QHash<QString, std::vector<int>> IndicePorAsiento() const;
    bool ButacaLibreEnRango(const std::vector<int>& tramosDelAsiento, qint32 desde, qint32 hasta, Prueba prueba) const;

    std::vector<Entrada> m_rangos;
    QHash<QString, clsRangoButacas*> m_claves;
};
