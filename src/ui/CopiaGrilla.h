#pragma once
// A grid's cells as the clipboard takes them: the header row 0 and then every
// data row, TAB between cells, CR LF between rows and no break after the last.
// Columns of width 0 and hidden columns are left out; with soloFilasVisibles,
// hidden data rows too (the header row is always copied). Written against the
// grid control's own calls (MaxRows, MaxCols, RowHidden, ColHidden, ColWidth,
// GetText), so it takes the grid as it is.

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

namespace FuncionesVarias {

template <class Grilla>
QString TextoParaPortapapeles(const Grilla& grilla, bool soloFilasVisibles)
{
    QStringList filas;
    for (int fila = 0; fila <= grilla.MaxRows(); ++fila) {
        if (fila > 0 && soloFilasVisibles && grilla.RowHidden(fila))
            continue;
        QStringList celdas;
        for (int col = 1; col <= grilla.MaxCols(); ++col)
            if (grilla.ColWidth(col) > 0 && !grilla.ColHidden(col))
                celdas << grilla.GetText(col, fila);
        filas << celdas.join(QLatin1Char('\t'));
    }
    return filas.join(QStringLiteral("\r\n"));
}

// Replaces what the clipboard holds by the grid's text.
template <class Grilla>
void GrillaCopiarAlPortapapeles(const Grilla& grilla, bool soloFilasVisibles)
{
    QGuiApplication::clipboard()->setText(TextoParaPortapapeles(grilla, soloFilasVisibles));
}

} // namespace FuncionesVarias
