#pragma once
// Seat maps written straight into a test database, and the cells of a grid
// read back.

#include <QColor>
#include <QStringList>

#include "AplicacionEnServidor.h"
#include "platform/vaSpread.h"

namespace PlanosDePrueba {

// A map of company ZOL with cells "deck,row,column,text[,class]" separated by
// ";"; a numeric text is a seat (colour 16777088), any other a placed item (255).
inline void Crear(AplicacionEnServidor& a, int codigo, const QString& celdas, int pisos = 1)
{
    QString sql = QStringLiteral("INSERT INTO Distribuciones (Empresa, Distribucion, Descripcion, Pisos) "
                                 "VALUES ('ZOL', %1, 'Prueba', %2);").arg(codigo).arg(pisos);
    for (const QString& celda : celdas.split(u';', Qt::SkipEmptyParts)) {
        const QStringList c = celda.split(u',');
        bool numero = false;
        c.value(3).toInt(&numero);
        sql += QStringLiteral("INSERT INTO DistribucionesButacas VALUES ('ZOL', %1, '%2', %3, %4, '%5', %6, %7);")
                   .arg(codigo)
                   .arg(c.value(0), c.value(1), c.value(2), c.value(3))
                   .arg(numero ? 16777088 : 255)
                   .arg(c.value(4).isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(c.value(4)));
    }
    a.Sql(sql);
}

// Every non-empty cell of a grid as "row,column,text".
inline QStringList Textos(const vaSpread& g)
{
    QStringList celdas;
    for (int fila = 1; fila <= g.MaxRows(); ++fila)
        for (int col = 1; col <= g.MaxCols(); ++col)
            if (!g.GetText(col, fila).isEmpty())
                celdas << QStringLiteral("%1,%2,%3").arg(fila).arg(col).arg(g.GetText(col, fila));
    return celdas;
}

inline QColor Fondo(const vaSpread& g, int col, int fila) { return g.Efectivo(col, fila).fondo; }
inline QColor Tinta(const vaSpread& g, int col, int fila) { return g.Efectivo(col, fila).tinta; }

} // namespace PlanosDePrueba
