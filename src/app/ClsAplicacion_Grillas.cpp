// Grid loaders of the application object.

#include <QProgressBar>

#include "ClsAplicacion.h"
#include "ClsAplicacion_Interno.h"
#include "platform/vaSpread.h"
#include "platform/vaSpreadLlenado.h"

namespace ClsAplicacion_GrillasInterno {

// Kept as bytes so that it can be compared with the driver's characters without building a QString
// for every cell.
constexpr QByteArrayView kFechaVacia = "01/01/1900";

// A header taken from a name after its prefix: at most 40 characters.
QString CabeceraTrasPrefijo(const QString& nombre, int desde) { return nombre.mid(desde, 40); }

// Case counts: "CB_Activo" has the prefix "CB_", "cb_activo" does not.
bool EsPrefijo(const QString& nombre, const char* prefijo) { return nombre.startsWith(QLatin1String(prefijo)); }

// A blank as QString::trimmed drops it (the no-break space among them).
inline bool Blanco(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0'; }

// Windows-1252 text without the blanks around it.
QByteArrayView Recortado(QByteArrayView valor)
{
    const auto blanco = Blanco;
    // Only the view shrinks and no bytes are copied, so the result lives as long as the value it
    // came from. A value of nothing but blanks ends as an empty view.
    while (!valor.isEmpty() && blanco(valor.front()))
        valor = valor.sliced(1);
    while (!valor.isEmpty() && blanco(valor.back()))
        valor.chop(1);
    return valor;
}

// ValorDeCelda of a check box's value, or of one that may be the date of no date.
QByteArrayView ValorDeCeldaLento(QByteArrayView valor, bool casilla, bool soloFechaExacta)
{
    // "S" and "N" must stand alone to be translated; other values pass trimmed, so " 1 " becomes
    // "1".
    if (casilla)
        return valor == "S" ? QByteArrayView("1") : valor == "N" ? QByteArrayView("0") : Recortado(valor);
    // With soloFechaExacta the trimmed value must be the date alone. Without it a time may follow,
    // so "01/01/1900 00:00:00" also becomes a blank. Other values are returned untrimmed.
    const QByteArrayView limpio = Recortado(valor);
    if (limpio.size() >= kFechaVacia.size() && limpio.front() == '0'
        && (soloFechaExacta ? limpio == kFechaVacia : limpio.startsWith(kFechaVacia)))
        return " ";
    return valor;
}

// A value written into a grid cell, from the driver's characters: check
// boxes from "S"/"N", the date of no date as a blank.
inline QByteArrayView ValorDeCelda(QByteArrayView valor, bool casilla, bool soloFechaExacta)
{
    // Only a text that starts with a blank or a 0 can be that date.
    if (!casilla && (valor.size() < kFechaVacia.size() || (valor.front() != '0' && !Blanco(valor.front()))))
        return valor;
    // Most cells have left through the quick test by now. Its length check comes first, which also
    // keeps front() away from an empty value.
    return ValorDeCeldaLento(valor, casilla, soloFechaExacta);
}

} // namespace ClsAplicacion_GrillasInterno

// Row -1 addresses the whole column, so the setting can be made before there are any rows.
void ClsAplicacion::ConfigurarColumnaCheck(vaSpread* grilla, int col)
{
    grilla->Celdas(col, -1, col, -1)
        .SetCellType(TipoCelda::Casilla)
        .SetTypeCheckText(QString())
        .SetTypeCheckCenter(true);
}

void ClsAplicacion::ConfigurarColumnaBoton(vaSpread* grilla, int col, const QString& texto)
{
    grilla->Celdas(col, -1, col, -1).SetCellType(TipoCelda::Boton).SetTypeButtonText(texto);
}

// The statement handle is shared, so the previous result is released before the new statement
// runs.
bool ClsAplicacion::Interno::EjecutarCarga(const QString& sql)
{
    LiberarSentencia();
    return Correr(sql, false, true);
}

// Types and lengths are collected once, before the first row is read. The list starts at 0 and
// columns at 1, so column k is found at k - 1.
QVector<ColumnaConsulta> ClsAplicacion::Interno::DescribirResultado(int columnas)
{
    QVector<ColumnaConsulta> descritas;
    descritas.reserve(columnas);
    for (int c = 1; c <= columnas; ++c)
        descritas << DescribirColumna(c, 28);
    return descritas;
}

void ClsAplicacion::CargarSQL(vaSpread* Spread, const Sentencia& SQLstring, bool DefColWidth, bool CellLocked)
{
    d->CargarGrilla(Spread, SQLstring.Sql(), DefColWidth, CellLocked, true, Interno::VarianteGrilla::CargarSQL);
}

// With Redibujar false the grid is left with drawing switched off, and the caller has to switch it
// on again.
void ClsAplicacion::CargarSQL2(vaSpread* Spread, const Sentencia& SQLstring, bool DefColWidth, bool CellLocked,
                               bool Redibujar)
{
    d->CargarGrilla(Spread, SQLstring.Sql(), DefColWidth, CellLocked, Redibujar, Interno::VarianteGrilla::CargarSQL2);
}

// A blank statement loads the result that is already open, for instance one left by EjecutarSQLMR.
// The flag is the reverse of the one in CargarSQL2: true means do not redraw.
void ClsAplicacion::CargarSQLMR(vaSpread* Spread, bool DefColWidth, bool CellLocked, const Sentencia& SQLstring,
                                bool NoRedibujar)
{
    d->CargarGrilla(Spread, SQLstring.Sql(), DefColWidth, CellLocked, !NoRedibujar, Interno::VarianteGrilla::CargarSQLMR);
}

bool ClsAplicacion::EjecutarSQLMR(const Sentencia& SQLstring)
{
    return d->EjecutarCarga(SQLstring.Sql());
}

qint64 ClsAplicacion::FilasPendientes() const
{
    return qint64(d->odbc.FilasPorLeer(hstmt));
}

// Chooses a column's cell type, and its header when DefColWidth is off, from the prefix of its
// name, or from the SQL type when no prefix applies. HD_ has no branch here: its header stays
// whole so that AjustarAnchosGrilla can recognise it.
void ClsAplicacion::Interno::ConfigurarColumnaGrilla(vaSpread* g, int k, const ColumnaConsulta& columna, bool DefColWidth,
                                            VarianteGrilla variante)
{
    using namespace ClsAplicacion_GrillasInterno;
    const QString& nombre = columna.nombre;
    // An SQL type without a cell type leaves the column as it is. The edit length is limited just
    // for fixed text, in the multi-result variant, when the grid's columns are rebuilt.
    auto porTipoSQL = [&] {
        if (const auto tipo = TipoCeldaSQL(columna.tipo)) {
            g->Celdas(k, -1, k, -1).SetCellType(TipoCelda(*tipo));
            if (variante == VarianteGrilla::CargarSQLMR && !DefColWidth && TipoCelda(*tipo) == TipoCelda::TextoFijo)
                g->Celdas(k, -1, k, -1).SetTypeMaxEditLen(int(columna.largo));
        }
    };
    // The grid keeps its own headers in this mode, so only the cell type is set and no header is
    // written.
    if (DefColWidth) {
        if (EsPrefijo(nombre, "BT_"))
            ConfigurarColumnaBoton(g, k, nombre.mid(3));
        else
            porTipoSQL();
        return;
    }
    // The whole name goes in first; the branches below replace it where a prefix has to disappear.
    g->SetText(k, 0, nombre);
    if (EsPrefijo(nombre, "CB_")) {
        ConfigurarColumnaCheck(g, k);
        g->SetText(k, 0, CabeceraTrasPrefijo(nombre, 3));
    } else if (EsPrefijo(nombre, "DV_") || EsPrefijo(nombre, "DH_")) {
        // The two characters after the prefix are the number of decimals: "DV_02Importe" gives 2
        // and the header "Importe". If they are not a number the result is 0. A DH_ header stays
        // whole here, since AjustarAnchosGrilla still needs its prefix.
        g->Celdas(k, -1, k, -1).SetCellType(TipoCelda::Decimal).SetTypeFloatDecimalPlaces(nombre.mid(3, 2).toInt());
        if (EsPrefijo(nombre, "DV_"))
            g->SetText(k, 0, CabeceraTrasPrefijo(nombre, 5));
    } else if (EsPrefijo(nombre, "FE_")) {
        g->Celdas(k, -1, k, -1).SetCellType(TipoCelda::Fecha);
        g->SetText(k, 0, CabeceraTrasPrefijo(nombre, 3));
    } else if (EsPrefijo(nombre, "BT_")) {
        ConfigurarColumnaBoton(g, k, nombre.mid(3));
    } else {
        porTipoSQL();
    }
}

void ClsAplicacion::Interno::AjustarAnchosGrilla(vaSpread* g)
{
    using namespace ClsAplicacion_GrillasInterno;
    // Must run after the rows are in, because widths are measured from the cells' text. HD_ and
    // DH_ columns get width 0 and then lose their prefix: "DH_02Costo" becomes a hidden column
    // headed "Costo".
    for (int k = 1; k <= g->MaxCols(); ++k) {
        const QString cabecera = g->GetText(k, 0);
        if (EsPrefijo(cabecera, "HD_")) {
            g->SetColWidth(k, 0);
            g->SetText(k, 0, CabeceraTrasPrefijo(cabecera, 3));
        } else if (EsPrefijo(cabecera, "DH_")) {
            g->SetColWidth(k, 0);
            g->SetText(k, 0, CabeceraTrasPrefijo(cabecera, 5));
        } else {
            g->SetColWidth(k, g->MaxTextColWidth(k) + 1);
        }
    }
}

// Runs the statement or takes over the open result, sets up the columns, fills the rows and then
// applies widths and looks. If the statement fails the grid stays as it was.
void ClsAplicacion::Interno::CargarGrilla(vaSpread* g, const QString& sql, bool DefColWidth, bool CellLocked,
                                 bool redibujarAlFinal, VarianteGrilla variante)
{
    using namespace ClsAplicacion_GrillasInterno;
    const bool mr = variante == VarianteGrilla::CargarSQLMR;
    if ((!mr || !sql.trimmed().isEmpty()) && !EjecutarCarga(sql))
        return;
    if (!mr || redibujarAlFinal)
        g->SetReDraw(false);
    // With DefColWidth the caller's columns are kept during the load; otherwise they are dropped
    // and built anew from the result.
    if (!DefColWidth)
        g->SetMaxCols(0);
    const int n = ContarColumnas();
    if (!DefColWidth)
        g->SetMaxCols(n);
    const QVector<ColumnaConsulta> columnas = DescribirResultado(n);
    // The last load's rows go first, so the columns' settings go over none.
    g->SetMaxRows(0);
    for (int k = 1; k <= n; ++k)
        ConfigurarColumnaGrilla(g, k, columnas[k - 1], DefColWidth, variante);

    // One element more than there are columns, so that it can be indexed from 1. It is read back
    // from the grid, so a check column that the caller set up beforehand also has its "S" and "N"
    // translated.
    QVector<bool> casillas(n + 1);
    for (int k = 1; k <= n && k <= g->MaxCols(); ++k)
        casillas[k] = g->TipoDeColumna(k) == TipoCelda::Casilla;
    {
        // The block ends the filling before the widths are measured below.
        vaSpread::Llenado llenado(g);
        llenado.Prever(qint64(odbc.FilasPorLeer(q.hstmt)));
        const bool* const casilla = casillas.constData();
        LectorFilas lector(*this, columnas);
        while (lector.Siguiente()) {
            // The row number also drives the progress bar, when there is one.
            const int filas = llenado.AgregarFila();
            if (q.ProgresoActivo)
                q.ProgresoActivo->setValue(filas);
            for (int k = 1; k <= n; ++k) {
                // The last argument makes the multi-result variant blank the bare date alone,
                // while the others also blank it with a time behind it.
                const QByteArrayView valor = ValorDeCelda(lector.Caracteres(k), casilla[k], mr);
                // ASCII stays ASCII through ValorDeCelda.
                if (lector.Ascii(k))
                    llenado.Texto(k, valor);
                else
                    llenado.TextoCp1252(k, valor);
            }
        }
    }
    if (!DefColWidth)
        AjustarAnchosGrilla(g);

    // The standard look.
    g->SetMaxCols(n);
    g->SetOperationMode(ModoOperacion::Fila);
    g->SetSelectBlockOptions(15);
    // Four times -1 addresses the whole grid, so font and lock also cover the rows just filled.
    g->Celdas(-1, -1, -1, -1)
        .SetFontName(QStringLiteral("MS SANS SERIF"))
        .SetFontSize(8)
        .SetFontBold(false)
        .SetFontItalic(false)
        .SetLock(CellLocked);
    g->SetBlockMode(false);
    g->SetSelectBlockOptions(0);
    if (redibujarAlFinal)
        g->SetReDraw(true);
}

// The rows are gathered in a local table, and Vector is replaced once the call has ended well with
// at least one row. After an error or an empty result it keeps its old content.
void ClsAplicacion::CargarSQLVector(MatrizTexto& Vector, const Sentencia& SQLstring)
{
    if (!d->EjecutarCarga(SQLstring.Sql()))
        return;
    const int n = d->ContarColumnas();
    const QVector<ColumnaConsulta> columnas = d->DescribirResultado(n);
    MatrizTexto tabla(n);
    while (d->odbc.Fetch(hstmt) == Db::SQL_SUCCESS) {
        tabla.AgregarFila();
        for (int k = 1; k <= n; ++k)
            tabla.FijarValor(k, tabla.Filas(), d->ObtenerDatoColumna(k, columnas[k - 1].tipo, columnas[k - 1].largo));
    }
    if (!d->LiberarSentencia())
        return;   // the call failed after its rows
    if (tabla.Filas() > 0)
        Vector = std::move(tabla);
}

// Joins the values of one column, each followed by a tab, the last one too: "A" and "B" give
// "A\tB\t". The column name must match exactly, case included; an unknown one gives an empty text.
QString ClsAplicacion::StringComboSpread(const Sentencia& SQLstring, const QString& CampoAMostrar)
{
    if (!d->EjecutarCarga(SQLstring.Sql()))
        return QString();
    const QVector<ColumnaConsulta> columnas = d->DescribirResultado(d->ContarColumnas());
    QString lista;
    while (d->odbc.Fetch(hstmt) == Db::SQL_SUCCESS) {
        for (int k = 1; k <= columnas.size(); ++k) {
            const ColumnaConsulta& c = columnas[k - 1];
            if (c.nombre == CampoAMostrar)
                lista += d->ObtenerDatoColumna(k, c.tipo, c.largo) + u'\t';
        }
    }
    if (!d->LiberarSentencia())
        return QString();   // the call failed after its rows
    return lista;
}

// Makes a grid row look like the result of a query: the headers become column names and the cells
// row 1, so Campo and the form methods can work on it. A grid without columns leaves the buffer
// alone.
bool ClsAplicacion::ConsultarGrilla(const vaSpread* Grilla, int Fila)
{
    const int n = Grilla->MaxCols();
    if (n == 0)
        return false;
    QVector<ColumnaConsulta> columnas(n);
    for (int k = 1; k <= n; ++k)
        columnas[k - 1].nombre = Grilla->GetText(k, 0).trimmed();
    d->resultado.Reiniciar(columnas);
    d->resultado.Datos().AgregarFila();
    // With Fila 0 or less, the columns are there and row 1 keeps empty cells.
    for (int k = 1; k <= n && Fila > 0; ++k)
        d->resultado.Datos().FijarValor(k, 1, Grilla->GetText(k, Fila).trimmed());
    d->resultado.SetFilaActual(1);
    return true;
}

// Calls the procedure once per grid row with Store's own parameters, the row's cells from left to
// right and the user last. The first result other than 0 stops the loop and is returned; the rows
// above it have already been executed.
int ClsAplicacion::GrabarItemsGrilla(const vaSpread* Grilla, const Llamada& Store)
{
    for (int f = 1; f <= Grilla->MaxRows(); ++f) {
        // Each row starts from a fresh copy, otherwise the parameters of the earlier rows would
        // pile up.
        Llamada llamada = Store;
        for (int c = 1; c <= Grilla->MaxCols(); ++c) {
            const QString valor = Grilla->GetText(c, f).trimmed();
            llamada.Texto(valor.isEmpty() ? QStringLiteral(" ") : valor);
        }
        const int resultado = EjecutarSQL(llamada.Texto(Usuario));
        if (resultado != 0)
            return resultado;
    }
    // A grid without rows also ends here, with no call made.
    return 0;
}
