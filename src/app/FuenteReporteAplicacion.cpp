#include "FuenteReporteAplicacion.h"

#include "ClsAplicacion.h"
#include "Llamada.h"

bool FuenteReporteAplicacion::ConsultarReporte(const QString& procedimiento, const QStringList& argumentos,
                                               Plataforma::TablaReporte* tabla)
{
    Llamada llamada(procedimiento);
    for (const QString& argumento : argumentos)
        llamada.Texto(argumento);
    const bool conFilas = m_aplicacion.ConsultarSQLMR(true, llamada, false);
    if (!conFilas && m_aplicacion.RetornoEjecucion() != Db::SQL_SUCCESS)
        return false;
    tabla->columnas = m_aplicacion.VectorNombres();
    tabla->filas.clear();
    const MatrizTexto& datos = m_aplicacion.VectorDatos();
    for (int fila = 1; conFilas && fila <= datos.Filas(); ++fila) {
        QStringList valores;
        for (int columna = 1; columna <= datos.Columnas(); ++columna)
            valores << datos.Valor(columna, fila);
        tabla->filas << valores;
    }
    return true;
}
