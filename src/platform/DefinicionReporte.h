#pragma once
// A report definition: which procedure gives the rows, how the control's
// parameter slots become its arguments, and how the rows are laid out on the
// page (title, header lines with formulas, columns, groups, totals). One JSON
// file per report file name; the format is described in reports/README.md.

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

namespace Plataforma {

struct ColumnaReporte {
    enum class Tipo { Texto, Numero, Moneda };
    QString campo;
    QString titulo;
    double ancho = 1;  // share of the line's width
    Qt::Alignment alineacion = Qt::AlignLeft;
    Tipo tipo = Tipo::Texto;
    int decimales = 0;
};

struct TotalReporte {
    enum class Funcion { Suma, Cuenta };
    QString columna;  // the column it is printed under
    Funcion funcion = Funcion::Suma;
};

struct GrupoReporte {
    QString campo;   // a new group starts when this field's value changes
    QString titulo;  // group header, with {Campo} and {@formula} references
    QString pie;     // label of the group's totals line
};

struct DefinicionReporte {
    QString titulo;
    QString procedimiento;
    QStringList parametros;  // argument i of the procedure comes from parameter slot i
    QStringList encabezado;  // lines under the title, with {@formula} references
    QStringList pie;         // lines after the last row
    QList<ColumnaReporte> columnas;
    QList<GrupoReporte> grupos;
    QList<TotalReporte> totales;
    QString pieTotalGeneral = QStringLiteral("Total general");
    QString sinDatos = QStringLiteral("No hay datos para los valores elegidos.");
    QPageLayout::Orientation orientacion = QPageLayout::Portrait;
    QPageSize::PageSizeId tamano = QPageSize::A4;
    double margen = 10;  // mm, on every side
    double letra = 9;    // points, body text

    // Reads a definition; false with the reason in *error when it is malformed.
    static bool Leer(const QByteArray& json, DefinicionReporte* definicion, QString* error);

    // Path of the definition of a report file (the folder part is ignored),
    // looked up without regard to case first in carpeta, then among the
    // compiled-in definitions; empty when there is none.
    static QString Buscar(const QString& archivoReporte, const QString& carpeta);
};

} // namespace Plataforma
