// The candidate lists of the crew-assignment dialog: drivers, auxiliaries or
// fixed pairs for the role, with their licences, guard duty, day states over
// the month of the departure, monthly limits and other-head marks.
#include "frmChoferesAsignar2.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "Personal.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace frmChoferesAsignar2_CandidatosInterno {

// Painted by ResaltarPersonalGuardia and compared again in TieneEstadosNoDefecto, which tells
// guard duty from a day state by this exact colour; both must keep using the same constant.
const QColor kColorGuardia(192, 255, 192);
const QColor kColorOtraCabecera(255, 224, 192);
const QColor kBanda[2] = {QColor(255, 255, 212), QColor(212, 255, 255)};

// A Windows colour number (red + green * 256 + blue * 65536).
QColor ColorWindows(const QString& texto)
{
    // The low byte is red: 255 gives pure red and 16711680 (255 * 65536) pure blue. Text that is
    // not a number converts to 0 and comes out black.
    const qint64 n = texto.trimmed().toLongLong();
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

// Callers test the result with > 0 or clamp it before use, so a list that lacks a column skips the
// step that needs it.
int Columna(const vaSpread* grilla, const char* nombre)
{
    QString n = QLatin1String(nombre);
    return FuncionesVarias::GrillaBuscarColumna(grilla, n);
}

// Qt stacks override cursors, so each set needs its restore. Tying the pair to a scope keeps them
// matched on every way out, an exception included.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace frmChoferesAsignar2_CandidatosInterno
} // namespace

QDate frmChoferesAsignar2::MesDesde() const
{
    return Personal::MesDeSalida(Personal::FechaHoraDeTexto(FechaSalida).date()).Desde;
}

QDate frmChoferesAsignar2::MesHasta() const
{
    return Personal::MesDeSalida(Personal::FechaHoraDeTexto(FechaSalida).date()).Hasta;
}

// A call that arrives while Cargando is set is dropped, not queued for later.
void frmChoferesAsignar2::CargarGrillaConductores()
{
    if (Cargando)
        return;
    if (FueraLinea) {
        CargarGrillaConductoresFueraLinea();
        return;
    }
    CargarLista(false);
}

void frmChoferesAsignar2::CargarGrillaConductoresFueraLinea() { CargarLista(true); }

// Fills the grid from one call that answers with several results, read strictly in order: the
// list, the day range with the default state, the day states, one that is passed over, and the
// monthly limits. A step moved ahead of its result would read the wrong fields.
void frmChoferesAsignar2::CargarLista(bool fueraLinea)
{
    using namespace frmChoferesAsignar2_CandidatosInterno;
    ClsAplicacion& app = *Aplicacion();
    // A type already loaded is not queried again, so a reload of the same type needs
    // TipoAsignacionCargada to hold something else first.
    if (TipoAsignacion == TipoAsignacionCargada)
        return;
    const bool ambosConductores = (TipoAsignacion == Conductor1 && TipoAsignacionCargada == Conductor2) ||
        (TipoAsignacion == Conductor2 && TipoAsignacionCargada == Conductor1);
    // Both driver posts share one list, asked for with the same CH role, so going from one to the
    // other keeps the rows. The line list notes the new post; the off-line one leaves the mark as
    // it was.
    if (ambosConductores) {
        if (!fueraLinea)
            TipoAsignacionCargada = TipoAsignacion;
        return;
    }
    grdConductores->SetMaxRows(0);
    grdConductores->SetMaxCols(0);
    // Redraw stays off through all the filling and painting below and comes back near the end; a
    // return added in between would leave it off.
    grdConductores->SetReDraw(false);

    const QDateTime salida = Personal::FechaHoraDeTexto(FechaSalida);
    const QString cabecera = chkCabeceraTraficoTodas->isChecked() ? QString() : cmbCabeceraTrafico->currentText();
    // The parameters go by position. The pairs procedure gets no role, so the role text is sent
    // for the other lists alone, between the company and the departure.
    Llamada llamada(TipoAsignacion == Pareja ? QStringLiteral("Personal_Conductores_AsigGriPar5")
                                             : QStringLiteral("Personal_Conductores_Asig_Gri9"));
    llamada.Texto(cmbEmpresa->currentText());
    if (TipoAsignacion != Pareja)
        llamada.Texto(TipoAsignacion == Auxiliar ? QStringLiteral("AZ") : QStringLiteral("CH"));
    llamada.FechaHora(salida).Texto(CodigoServicio).Texto(EmpresaServicio).Fecha(MesDesde()).Fecha(MesHasta());
    llamada.Texto(cabecera).Texto(app.Agencia);
    {
        // The inner block ends with the query, so the wait cursor is gone before the message box
        // further down can appear.
        CursorEspera espera;
        app.CargarSQLMR(grdConductores, false, true, llamada, true);
    }
    // Runs before ColGuardia is refreshed, so MostrarEstadoRegistro has to look the Guardia column
    // up for itself.
    if (TipoAsignacion != Pareja)
        MostrarEstadoRegistro();
    if (!fueraLinea) {
        ColEmp = Columna(grdConductores, "Emp");
        ColLegajo = Columna(grdConductores, "Legajo");
    }
    // Positions depend on the list just loaded, so they are looked up again each time; the
    // painting, limit and tool tip steps read these members.
    ColGuardia = Columna(grdConductores, "Guardia");
    ColHoras = Columna(grdConductores, "Horas");
    ColKms = Columna(grdConductores, "Kms");
    // The off-line list finds its people as the line list does: the day
    // states show in both.
    if (fueraLinea) {
        ColEmp = Columna(grdConductores, "Emp");
        ColLegajo = Columna(grdConductores, "Legajo");
    }
    // Done before the day columns are added: the guard colour runs to the last column of that
    // moment and so does not reach the days.
    if (TipoAsignacion == Pareja)
        FormatearGrillaParejas();
    else
        ResaltarPersonalGuardia();

    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        EstadoDefecto = app.Campo(QStringLiteral("EstadoDefecto"));
        const QDate desde = Personal::FechaHoraDeTexto(app.Campo(QStringLiteral("FechaDesde"))).date();
        const QDate hasta = Personal::FechaHoraDeTexto(app.Campo(QStringLiteral("FechaHasta"))).date();
        // Both ends count: the 1st and the 31st are 30 days apart and give 31 columns. An
        // unreadable date gives 0 and no day columns.
        const qint64 dias = desde.isValid() && hasta.isValid() ? qAbs(desde.daysTo(hasta)) + 1 : 0;
        // With 10 columns in the list and a range from the 1st, day 1 goes to column 11 and day 31
        // to column 41. CargarEstadosDias finds its columns by the bare day number in row 0, so it
        // has to run after this.
        const int primera = grdConductores->MaxCols() + 1;
        if (dias > 0) {
            grdConductores->SetMaxCols(grdConductores->MaxCols() + int(dias));
            for (int i = 0; i < dias; ++i) {
                grdConductores->SetColWidth(primera + i, 2.5);
                grdConductores->SetText(primera + i, 0, QString::number(desde.addDays(i).day()));
            }
        }
    }
    grdConductores->SetOperationMode(ModoOperacion::Normal);
    grdConductores->SetSelectBlockOptions(0);
    if (const int c = Columna(grdConductores, "Nombre"); c > 0)
        grdConductores->SetColWidth(c, 25);
    if (ColLegajo > 0)
        grdConductores->SetColWidth(ColLegajo, 7);
    if (app.HayMasResultados())
        CargarEstadosDias();
    // The server's switches travel as columns; they are not for the eye.
    for (const char* interruptor : {"ResaltarCabeceras", "VerificarConductor", "VerificarAuxiliar"})
        if (const int c = Columna(grdConductores, interruptor); c > 0)
            grdConductores->SetColWidth(c, 0);

    int hsMensuales = 0, kmMensuales = 0;
    bool resaltar = false;
    if (app.HayMasResultados()) {
        // This result is read and passed over; the limits and switches come in the next one.
        app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
        if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
            hsMensuales = app.Campo(QStringLiteral("HsMensuales")).toInt();
            kmMensuales = app.Campo(QStringLiteral("KmMensuales")).toInt();
            resaltar = app.Campo(QStringLiteral("Resaltar")).trimmed() == QLatin1String("1");
            ResaltarCabeceras = app.Campo(QStringLiteral("ResaltarCabeceras")).trimmed() == QLatin1String("1");
        }
    }
    // The body is empty because the call itself moves on; the loop runs through whatever results
    // are left.
    while (app.HayMasResultados()) { }

    if (grdConductores->MaxRows() > 0) {
        cmdAsignar->setEnabled(true);
        if (resaltar)
            PintarLimites(hsMensuales, kmMensuales);
        lblNotaDistintaCabecera->setVisible(ResaltarCabeceras);
        if (ResaltarCabeceras)
            PintarOtraCabecera();
    } else if (grdConductores->isVisible()) {
        Plataforma::MsgBox(QStringLiteral("No se encontraron datos"), vb::vbCritical, QStringLiteral("Atención"), this);
        cmdAsignar->setEnabled(false);
    }
    BusquedaConductores.SetTextoBusqueda(QString());
    BusquedaConductores.RealizarBusqueda();
    if (grdConductores->isVisible() && grdConductores->isEnabled())
        grdConductores->setFocus();
    grdConductores->SetReDraw(true);
    // Noted last, and for an empty list too, so asking for the same type again returns at the top
    // without a query.
    TipoAsignacionCargada = TipoAsignacion;
}

// The switches are read from row 1 and hold for the whole list: N hides the Reg column, with the
// auxiliaries' switch deciding for auxiliaries and the drivers' switch otherwise.
void frmChoferesAsignar2::MostrarEstadoRegistro()
{
    const int colReg = frmChoferesAsignar2_CandidatosInterno::Columna(grdConductores, "Reg");
    const QString verificarAuxiliar = DatoCandidato(QStringLiteral("VerificarAuxiliar"), 1).trimmed();
    const QString verificarConductor = DatoCandidato(QStringLiteral("VerificarConductor"), 1).trimmed();
    if (grdConductores->MaxRows() == 0 || colReg <= 0)
        return;
    PintarRegistro(colReg, TipoAsignacion == Auxiliar ? verificarAuxiliar == QLatin1String("N")
                                                      : verificarConductor == QLatin1String("N"));
    if (const int c = frmChoferesAsignar2_CandidatosInterno::Columna(grdConductores, "Guardia");
        c > 0 && !ResaltarGuardias)
        grdConductores->SetColWidth(c, 0);
}

void frmChoferesAsignar2::PintarRegistro(int colReg, bool ocultar)
{
    grdConductores->Celdas(colReg, 1, colReg, grdConductores->MaxRows())
        .SetCellType(TipoCelda::Imagen)
        .SetTypePictStretch(true)
        .SetTypePictCenter(true)
        .SetTypePictMaintainScale(true);
    // The state is read after the cell type changed, so this relies on the text outliving that
    // change. A state other than 0, 1 or 2 sets no picture.
    for (int fila = 1; fila <= grdConductores->MaxRows(); ++fila) {
        const QString estado = grdConductores->GetText(colReg, fila).trimmed();
        if (ocultar || estado == QLatin1String("0"))
            grdConductores->Celda(colReg, fila).SetTypePictPicture(imgVacio);
        else if (estado == QLatin1String("1"))
            grdConductores->Celda(colReg, fila).SetTypePictPicture(imgRegistro);
        else if (estado == QLatin1String("2"))
            grdConductores->Celda(colReg, fila).SetTypePictPicture(imgRegistroVencido);
    }
    if (ocultar)
        grdConductores->SetColWidth(colReg, 0);
}

void frmChoferesAsignar2::ResaltarPersonalGuardia()
{
    if (!ResaltarGuardias || ColGuardia <= 0)
        return;
    for (int fila = 1; fila <= grdConductores->MaxRows(); ++fila) {
        // The walk ends at the first 0, so it counts on the list bringing guard staff first: with
        // 1, 1, 0, 1 rows 1 and 2 are painted and row 4 is not.
        if (grdConductores->GetText(ColGuardia, fila).trimmed() == QLatin1String("0"))
            break;
        grdConductores->Celdas(1, fila, grdConductores->MaxCols(), fila)
            .SetBackColor(frmChoferesAsignar2_CandidatosInterno::kColorGuardia);
    }
}

void frmChoferesAsignar2::FormatearGrillaParejas()
{
    using namespace frmChoferesAsignar2_CandidatosInterno;
    const int filas = grdConductores->MaxRows();
    if (filas == 0)
        return;
    const int colReg = Columna(grdConductores, "Reg");
    if (colReg > 0)
        PintarRegistro(colReg,
                       DatoCandidato(QStringLiteral("VerificarConductor"), 1).trimmed() == QLatin1String("N"));
    const int colNombre = Columna(grdConductores, "Nombre");
    const int colPareja = Columna(grdConductores, "Pareja");
    // The band flips when the pair number changes: 7, 7, 9, 9 gives bands 1, 1, 0, 0, so the rows
    // of a pair must stand together. Without a Pareja column the number is 0 throughout and one
    // band covers the list.
    int banda = 0, anterior = 0;
    for (int fila = 1; fila <= filas; ++fila) {
        const int pareja = colPareja > 0 ? grdConductores->GetText(colPareja, fila).trimmed().toInt() : 0;
        if (pareja != anterior) {
            banda = 1 - banda;
            anterior = pareja;
        }
        // The band stops at Nombre because TieneEstadosNoDefecto takes colour to the right of it
        // as a day state. The lower bound of 1 keeps the range valid if Nombre is missing.
        grdConductores->Celdas(1, fila, std::max(1, colNombre), fila).SetBackColor(kBanda[banda]);
    }
    if (ColGuardia > 0 && !ResaltarGuardias)
        grdConductores->SetColWidth(ColGuardia, 0);
}

void frmChoferesAsignar2::CargarEstadosDias()
{
    using namespace frmChoferesAsignar2_CandidatosInterno;
    ClsAplicacion& app = *Aplicacion();
    if (!app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    const bool pareja = TipoAsignacion == Pareja;
    // The columns of the day headers, by day number.
    QHash<QString, int> dias;
    // Going from right to left and keeping the first hit lets the rightmost column win, so a day
    // beats a list column headed by the same text.
    for (int c = grdConductores->MaxCols(); c >= 1; --c) {
        const QString h = grdConductores->GetText(c, 0).trimmed();
        if (!dias.contains(h))
            dias.insert(h, c);
    }
    // Gives the first matching row, or 0 when the person is not in the list; row 0 is the header,
    // so the two cannot be confused.
    const auto buscarFila = [this](const QString& legajo, const QString& empresa) {
        for (int fila = 1; fila <= grdConductores->MaxRows(); ++fila) {
            if (ColLegajo <= 0 ||
                grdConductores->GetText(ColLegajo, fila).trimmed().toUpper() != legajo.trimmed().toUpper())
                continue;
            // Lists of one role carry no company: they are found by file number alone.
            if (ColEmp > 0 && !empresa.isEmpty() &&
                grdConductores->GetText(ColEmp, fila).trimmed().toUpper() != empresa.left(3).toUpper())
                continue;
            return fila;
        }
        return 0;
    };
    QString legajoAnterior, empresaAnterior;
    int fila = 0;
    bool primero = true;
    const int cantidad = app.cantidad();
    for (int i = 0; i < cantidad; ++i) {
        const QString legajo = app.Campo(QStringLiteral("Legajo"));
        const QString empresa = pareja ? app.Campo(QStringLiteral("Emp")) : QString();
        // Consecutive states of one person cost a single walk of the grid; ungrouped ones would
        // still land right, only slower. The primero flag forces the first search even if the
        // first file number is empty.
        if (primero || legajo != legajoAnterior || empresa != empresaAnterior) {
            fila = buscarFila(legajo, empresa);
            legajoAnterior = legajo;
            empresaAnterior = empresa;
            primero = false;
        }
        if (fila > 0) {
            // The match is by text: 5 finds the header 5, while 05 would find none and the state
            // would be skipped.
            const int col = dias.value(app.Campo(QStringLiteral("Dia")).trimmed(), 0);
            if (col > 0) {
                const QColor color = ColorWindows(app.Campo(QStringLiteral("Color")));
                // Text and background get the same colour, so the cell looks like a plain block
                // while its description stays there for MostrarToolTipCandidato to read.
                grdConductores->Celda(col, fila).SetBackColor(color).SetForeColor(color);
                grdConductores->SetText(col, fila, app.Campo(QStringLiteral("DescEstado")));
            }
        }
        app.MoveNext();
    }
}

void frmChoferesAsignar2::PintarLimites(int hsMensuales, int kmMensuales)
{
    const QDate salida = Personal::FechaHoraDeTexto(FechaSalida).date();
    const double fraccion = double(salida.day()) / double(Personal::DiasDelMes(salida));
    const double umbralHoras = hsMensuales * fraccion;
    const double umbralKms = kmMensuales * fraccion;
    for (int fila = 1; fila <= grdConductores->MaxRows(); ++fila) {
        const std::pair<int, double> columnas[] = {{ColHoras, umbralHoras}, {ColKms, umbralKms}};
        for (const auto& [col, umbral] : columnas) {
            if (col <= 0)
                continue;
            const double valor = std::round(grdConductores->GetText(col, fila).trimmed().toDouble());
            grdConductores->Celda(col, fila)
                .SetForeColor(valor >= umbral ? QColor(255, 0, 0) : QColor(0, 128, 0))
                .SetFontBold(true);
        }
    }
}

// Runs after the guard and pair colours, so it replaces them up to Nombre. The marks come from a
// column that CargarLista narrowed to zero width but kept.
void frmChoferesAsignar2::PintarOtraCabecera()
{
    const int col = frmChoferesAsignar2_CandidatosInterno::Columna(grdConductores, "ResaltarCabeceras");
    const int colNombre = frmChoferesAsignar2_CandidatosInterno::Columna(grdConductores, "Nombre");
    if (col <= 0)
        return;
    for (int fila = 1; fila <= grdConductores->MaxRows(); ++fila)
        if (grdConductores->GetText(col, fila).trimmed() == QLatin1String("1"))
            grdConductores->Celdas(1, fila, std::max(1, colNombre), fila)
                .SetBackColor(frmChoferesAsignar2_CandidatosInterno::kColorOtraCabecera);
}

void frmChoferesAsignar2::MostrarToolTipCandidato(int col, int fila)
{
    QString texto;
    if (fila >= 1 && fila <= grdConductores->MaxRows() && col >= 1) {
        QString horas = QStringLiteral("Horas");
        const int colHoras = FuncionesVarias::GrillaBuscarColumna(grdConductores, horas);
        // Columns right of Horas are treated as days, where an empty cell means the default state
        // sent by the server. Outside the data rows the text stays empty, which clears the tip.
        if (colHoras > 0 && col > colHoras && col <= grdConductores->MaxCols()) {
            texto = grdConductores->GetText(col, fila).trimmed();
            if (texto.isEmpty())
                texto = EstadoDefecto;
        } else if (ColGuardia > 0) {
            const QString guardia = grdConductores->GetText(ColGuardia, fila).trimmed();
            if (!guardia.isEmpty() && guardia != QLatin1String("0"))
                texto = QStringLiteral("Personal de Guardia");
        }
    }
    grdConductores->setToolTip(texto);
}

// The answer comes from painted colours, not from state texts: a cell right of Nombre that is
// neither white nor, on a guard row, the guard green counts as a state. New colouring in that area
// would change the result.
bool frmChoferesAsignar2::TieneEstadosNoDefecto(int fila) const
{
    QString nombre = QStringLiteral("Nombre");
    const int colNombre = FuncionesVarias::GrillaBuscarColumna(grdConductores, nombre);
    if (fila < 1 || fila > grdConductores->MaxRows() || colNombre <= 0)
        return false;
    const QString guardia = ColGuardia > 0 ? grdConductores->GetText(ColGuardia, fila).trimmed() : QString();
    const bool deGuardia = !guardia.isEmpty() && guardia != QLatin1String("0");
    const QColor blanco(Qt::white);
    for (int col = colNombre + 1; col <= grdConductores->MaxCols(); ++col) {
        const EstiloCelda estilo = grdConductores->Efectivo(col, fila);
        const QColor fondo = estilo.fondo.isValid() ? estilo.fondo : blanco;
        if (fondo == blanco || (deGuardia && fondo == frmChoferesAsignar2_CandidatosInterno::kColorGuardia))
            continue;
        return true;
    }
    return false;
}

// Hidden rows do not count, so a list with rows can still answer false, as an empty one does.
bool frmChoferesAsignar2::HayCandidatosVisibles() const
{
    for (int fila = 1; fila <= grdConductores->MaxRows(); ++fila)
        if (!grdConductores->RowHidden(fila))
            return true;
    return false;
}
