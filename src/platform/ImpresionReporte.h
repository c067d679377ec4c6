#pragma once
// Lays a report's rows out in pages and paints them on a paged device
// (printer, print preview, PDF): on every page the title, the header lines,
// the column headings and a footer with the print date and "Página n de m";
// in the body the group headers, the rows, the group totals and the grand
// total.

#include <QDate>
#include <QHash>
#include <QList>

#include "ControlReporte.h"
#include "DefinicionReporte.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace Plataforma {

class ImpresionReporte {
public:
    // formulas: by name in lower case. The table must hold every column and
    // group field of the definition (ColumnasFaltantes).
    ImpresionReporte(DefinicionReporte definicion, TablaReporte tabla, QHash<QString, QString> formulas,
                     QDate fechaImpresion);

    // Fields the definition names that the table does not have.
    QStringList ColumnasFaltantes() const;

    QPageLayout Diseno() const;
    QString Titulo() const;

    // Paints every page; false when the device cannot be painted on.
    bool Imprimir(QPagedPaintDevice* dispositivo) const;

    struct Linea {
        enum class Tipo { Grupo, Fila, Total, Texto };
        Tipo tipo = Tipo::Fila;
        int nivel = 0;
        QString texto;       // group header, total label, free text
        QStringList celdas;  // one per column (rows and totals)
    };
    const QList<Linea>& Lineas() const { return m_lineas; }

    // A value as its column shows it: numbers with "," thousands and "." decimals.
    static QString Formatear(const ColumnaReporte& columna, const QString& valor);

private:
    void Armar();
    void AgregarTotal(int nivel, const QString& rotulo, const QStringList& celdas);
    QString Sustituir(const QString& texto, const QStringList* fila) const;
    int IndiceColumna(const QString& campo) const;
    QStringList CeldasTotales(const QList<QStringList>& filas) const;
    void PintarPagina(QPainter& p, int pagina, int paginas, const QList<Linea>& lineas,
                      const QList<QRectF>& columnas) const;

    DefinicionReporte m_def;
    TablaReporte m_tabla;
    QHash<QString, QString> m_formulas;
    QDate m_fecha;
    QList<int> m_indices;  // table column of each definition column
    QList<Linea> m_lineas;
};

} // namespace Plataforma
