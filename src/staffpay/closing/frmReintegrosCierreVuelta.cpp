/*
 * Lets the user enter the real arrival of a trip for an issued expense voucher, work out what that
 * arrival changes in the meals, and store either a plain close or an adjustment. Loading the
 * voucher fills the item fields, the expense parameters and the trip grid, and keeps the issued
 * quantities and amounts as the base for later differences. Recalculating compares the meals
 * earned up to the typed arrival with those earned up to the scheduled one and leaves the result
 * in the three adjustment fields. Closing reads those fields: a zero total sends a single close
 * call, any other total a batch with the grid rows and the differences. Two flags and the close
 * last calculated for tie an adjustment to its arrival, so a changed arrival has to be
 * recalculated before closing.
 */
#include "frmReintegrosCierreVuelta.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/ClsAplicacion.h"
#include "app/RespuestaGrabacion.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/RelojSistema.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmReintegrosCierreVueltaInterno {

// Shared by the typed close and the grid's date and hour cells, so both parse by the same rule and
// can be compared. It stops at minutes: seconds play no part in any instant built here.
const QString kFormatoInstante = QStringLiteral("dd/MM/yyyy HH:mm");

// "dd/mm/yyyy" as a call's "mm/dd/yyyy"; the text as it is when it is no date.
QString FechaLlamada(const QString& texto)
{
    // The parse is strict about real dates: 05/03 of a year comes out as 03/05, while 31/02 is no
    // date and passes through trimmed. An empty cell stays empty, so a caller that joins it to an
    // empty hour sends a single space.
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : texto.trimmed();
}

// An amount difference as the adjustment carries it: two decimals, "." and a leading "-".
QString Diferencia(Importe valor) { return valor.Mostrado(2, false); }

// A label for a loaded value. The window passed in is its Qt parent and so deletes it. The minimum
// width keeps the column from shrinking while the text is still empty.
QLabel* Valor(QWidget* ventana, const char* nombre)
{
    auto* l = new QLabel(ventana);
    l->setObjectName(QLatin1String(nombre));
    l->setMinimumWidth(110);
    return l;
}

} // namespace frmReintegrosCierreVueltaInterno
} // namespace

// Builds the controls and their layout only; no voucher is read here. The voucher's data arrive in
// Form_Load, which relies on the grid and the fields made here. CamposVale is built in the
// initialiser list, so its controls exist before the body locks them and places them in the
// frames.
frmReintegrosCierreVuelta::frmReintegrosCierreVuelta(QWidget* padre)
    : Ventana(padre, QStringLiteral("Reajuste de Reintegro")), Campos(this)
{
    namespace I = frmReintegrosCierreVueltaInterno;
    Opciones.Centrar = false;
    fraInfo = Control<QGroupBox>("fraInfo");
    lblReintegroNro = I::Valor(this, "lblReintegroNro");
    lblAsignadoA = I::Valor(this, "lblAsignadoA");
    lblAltaUsuario = I::Valor(this, "lblAltaUsuario");
    lblAltaFecha = I::Valor(this, "lblAltaFecha");
    QFont negrita = lblReintegroNro->font();
    negrita.setBold(true);
    lblReintegroNro->setFont(negrita);
    lblAsignadoA->setFont(negrita);
    fraCierreVuelta = Control<QGroupBox>("fraCierreVuelta", QStringLiteral("Cierre de Vuelta"));
    fpFechaCierre = Control<fpDateTime>("fpFechaCierre");
    txtHoraDesde = Control<fpDateTime>("txtHoraDesde");
    txtHoraDesde->SetFormato(QStringLiteral("HH:mm"));
    cmdReajustarReintegro = Control<QPushButton>("cmdReajustarReintegro", QStringLiteral("Recalcular Ajuste"));
    panel = Control<QTabWidget>("panel");
    fraModoCalculo = Control<QGroupBox>("fraModoCalculo", QStringLiteral("Modo de cálculo"));
    optModoCalculoHorarios = Control<QRadioButton>("optModoCalculoHorarios", QStringLiteral("Por horarios"));
    optModoCalculoServicio = Control<QRadioButton>("optModoCalculoServicio", QStringLiteral("Por servicio (plantillas)"));
    // The two modes show how the voucher was calculated. CargarReintegro checks one of them from
    // code, which works on a disabled button, and the other methods read it from there.
    optModoCalculoHorarios->setEnabled(false);
    optModoCalculoServicio->setEnabled(false);
    chkImpreso = Control<QCheckBox>("chkImpreso", QStringLiteral("Impreso"));
    lblReimpresion = I::Valor(this, "lblReimpresion");
    lblImpresoFecha = I::Valor(this, "lblImpresoFecha");
    lblImpresoUsuario = I::Valor(this, "lblImpresoUsuario");
    chkCobrado = Control<QCheckBox>("chkCobrado", QStringLiteral("Cobrado"));
    lblPagadoFecha = I::Valor(this, "lblPagadoFecha");
    lblPagadoUsuario = I::Valor(this, "lblPagadoUsuario");
    lblPagadoAgencia = I::Valor(this, "lblPagadoAgencia");
    chkAnulado = Control<QCheckBox>("chkAnulado", QStringLiteral("Anulado"));
    lblAnuladoFecha = I::Valor(this, "lblAnuladoFecha");
    lblAnuladoUsuario = I::Valor(this, "lblAnuladoUsuario");
    for (QCheckBox* c : {chkImpreso, chkCobrado, chkAnulado})
        c->setEnabled(false);
    grdServicios = Control<vaSpread>("grdServicios");
    // The grid starts with no rows, and zero rows is what the methods below test for to know that
    // there is no trip to work with.
    grdServicios->SetMaxRows(0);
    grdServicios->SetMaxCols(0);
    fraBotones = Control<QGroupBox>("fraBotones");
    cmdCerrarVuelta = Control<QPushButton>("cmdCerrarVuelta", QStringLiteral("&Cerrar Vuelta"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // What the voucher holds is shown, not typed: the recalculation takes the
    // fields as they stand, so a value typed over one would change the
    // adjustment with nothing to check it (and one typed after it would not
    // reach the totals sent).
    for (fpCurrency* f : {Campos.fpTotal, Campos.fpTotalAutorizado, Campos.fpTotalNoAutorizado, Campos.fpAutorizadoAjuste,
                          Campos.fpNoAutorizadoAjuste, Campos.fpTotalAjuste, Campos.fpServicioUni, Campos.fpServicioImp,
                          Campos.fpOtrosImp, Campos.fpMontoFijoPlantilla})
        f->setReadOnly(true);
    // The read-only fields can still be written from code, which is how RecalcularAjuste changes
    // quantities and amounts. The block boxes decide whether a difference counts as authorised, so
    // they too must keep the voucher's state.
    for (int k = 0; k < CamposVale::kItems; ++k) {
        Campos.Cant[k]->setReadOnly(true);
        Campos.Uni[k]->setReadOnly(true);
        Campos.Imp[k]->setReadOnly(true);
        Campos.Bloqueo[k]->setEnabled(false);
    }
    Campos.fpServicioCant->setReadOnly(true);
    Campos.fpOtrosDesc->setReadOnly(true);
    Campos.chkOtrosARendir->setEnabled(false);
    Campos.chkCobraServicio->setEnabled(false);

    namespace F = Formulario;
    auto* conceptos = new QWidget(panel);
    auto* servicios = new QWidget(panel);
    panel->addTab(conceptos, QStringLiteral("Conceptos"));
    panel->addTab(servicios, QStringLiteral("Servicios"));
    QList<CamposVale::Fila> filas{CamposVale::Encabezado()};
    for (int k = 0; k < CamposVale::kItems; ++k)
        filas << Campos.FilaItem(k);
    // The row order here is only what the user sees; the calculation and the batch go by the
    // CamposVale item index.
    filas << Campos.FilaServicio() << Campos.FilaOtros(true) << Campos.FilaMontoFijo();
    F::Poner(Campos.fraCalculos, F::Campos(filas).EstiraColumna(2, 1).EstiraColumna(3, 1).Margenes(4).Espaciado(6, 2));
    F::Poner(fraModoCalculo, F::Fila({optModoCalculoHorarios, optModoCalculoServicio}).Margenes(4));
    auto* fraImpreso = new QGroupBox(conceptos);
    auto* fraPagado = new QGroupBox(conceptos);
    auto* fraAnulado = new QGroupBox(conceptos);
    F::Poner(fraImpreso, F::Campos({{chkImpreso}, {"Impreso Fecha:", lblImpresoFecha}, {"Impreso Usuario:", lblImpresoUsuario},
                                    {"Reimpresión:", lblReimpresion}}).Margenes(4));
    F::Poner(fraPagado, F::Campos({{chkCobrado}, {"Pagado Fecha:", lblPagadoFecha}, {"Pagado Usuario:", lblPagadoUsuario},
                                   {"Pagado Agencia:", lblPagadoAgencia}}).Margenes(4));
    F::Poner(fraAnulado, F::Campos({{chkAnulado}, {"Anulado Fecha:", lblAnuladoFecha}, {"Anulado Usuario:", lblAnuladoUsuario}})
                             .Margenes(4));
    F::Poner(conceptos, F::Fila({
                            F::Control(Campos.fraCalculos).Estira(3).Alinea(Qt::AlignTop),
                            F::Columna({F::Campos({{"Total", Campos.fpTotal},
                                                   {"Autorizado", Campos.fpTotalAutorizado},
                                                   {"No Autorizado", Campos.fpTotalNoAutorizado},
                                                   {"Ajuste Autorizado", Campos.fpAutorizadoAjuste},
                                                   {"Ajuste No Autorizado", Campos.fpNoAutorizadoAjuste},
                                                   {"Ajuste Total", Campos.fpTotalAjuste}}),
                                        fraModoCalculo, F::Estirar()}).Estira(2),
                            F::Columna({fraImpreso, fraPagado, fraAnulado, F::Estirar()}).Estira(2),
                        }).Margenes(6));
    F::Poner(servicios, F::Columna({F::Control(grdServicios).Estira(1)}).Margenes(4));
    F::Poner(fraInfo, F::Campos({{"Reintegro Nro.", lblReintegroNro, "Usuario Alta", lblAltaUsuario},
                                 {"Asignado a", lblAsignadoA, "Fecha Alta", lblAltaFecha}}).Margenes(4));
    F::Poner(fraCierreVuelta, F::Fila({"Fecha de Llegada", fpFechaCierre, "Hora", txtHoraDesde, cmdReajustarReintegro}).Margenes(4));
    F::Poner(fraBotones, F::Botones({}, {cmdCerrarVuelta, cmdVolver}));
    F::Poner(this, F::Columna({
                       F::Fila({F::Control(fraInfo).Estira(1), fraCierreVuelta}),
                       F::Control(panel).Estira(1),
                       fraBotones,
                   }).Margenes(6).Espaciado(4));
    resize(1120, 560);

    connect(cmdReajustarReintegro, &QPushButton::clicked, this, &frmReintegrosCierreVuelta::ReajustarReintegro);
    connect(cmdCerrarVuelta, &QPushButton::clicked, this, &frmReintegrosCierreVuelta::CerrarVuelta);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The hour goes through HoraCambiada, which may also refresh the grid and then calls
    // CierreCambiado; the date goes straight to CierreCambiado. Both paths must end there, or an
    // adjustment could outlive the arrival it was calculated for.
    connect(txtHoraDesde, &QLineEdit::textChanged, this, &frmReintegrosCierreVuelta::HoraCambiada);
    connect(fpFechaCierre, &QLineEdit::textChanged, this, &frmReintegrosCierreVuelta::CierreCambiado);
    // The arrival typed and not closed with is lost by leaving.
    VigilarCambios({fraCierreVuelta});
}

// Empresa, Reintegro and LlamadoTrafico have to be set before this runs, as they are used here and
// not assigned. The order matters: the fields are configured before values go in, and the default
// close needs the grid rows and column positions that CargarReintegro finds. It returns true even
// when the voucher has no data; the close frame is then disabled.
bool frmReintegrosCierreVuelta::Form_Load()
{
    FechaHoraFin = QDateTime();
    AutorizadoEmitido = NoAutorizadoEmitido = Importe();
    setWindowTitle(windowTitle() + QStringLiteral(" - Empresa Servicio : ") + Empresa);
    // The close and return buttons share this frame, so a window not called from traffic shows
    // neither.
    fraBotones->setVisible(LlamadoTrafico);
    FuncionesVarias::CentrarFormulario(this);
    Campos.Configurar();
    CargarReintegro();
    FuncionesVarias::ConfigurarFecha(fpFechaCierre);
    CargarCierrePorDefecto();
    MostrarCierreEnGrilla();
    return true;
}

// One query returns several results that must be taken in order: the voucher, the expense
// parameters, then the grid rows. HayMasResultados moves on to the next result, so each voucher
// column has to be read before CargarParametrosGastos is called.
void frmReintegrosCierreVuelta::CargarReintegro()
{
    ClsAplicacion& app = *Aplicacion();
    lblReintegroNro->setText(Reintegro);
    app.ConsultarSQLMR(false, Llamada(QStringLiteral("Personal_Reintegros_CierreVuelta_Consulta")).Texto(Empresa).Texto(Reintegro),
                       false);
    if (app.cantidad() == 0) {
        // The remaining results are run through even though there is nothing to show, so the
        // shared connection is not left halfway through this query.
        while (app.HayMasResultados()) {
        }
        FuncionesVarias::MostrarMensaje(QStringLiteral("No existen datos para el reintegro buscado."), 0);
        fraCierreVuelta->setEnabled(false);
        return;
    }
    const auto campo = [&](const char* columna) { return app.Campo(QLatin1String(columna)); };
    EmpresaLegajo = campo("EmpresaLegajo").trimmed();
    Legajo = campo("Legajo").trimmed();
    ItemParametro = campo("ItemParametro").trimmed();
    lblAsignadoA->setText(EmpresaLegajo + QLatin1Char(' ') + Legajo + QStringLiteral(" - ") + campo("Nombre").trimmed());
    Campos.LeerItems(app);
    Campos.LeerTotales(app);
    // The issued values are kept apart from the fields because RecalcularAjuste overwrites the
    // fields. Quantities are kept for the four meals only, as the bed quantity is not
    // recalculated; amounts are kept for the bed too, since its difference is sent.
    for (int k = 0; k < 4; ++k)
        CantidadEmitida[size_t(k)] = Campos.Cant[k]->Valor();
    for (int k = 0; k < CamposVale::kItems; ++k)
        ImporteEmitido[size_t(k)] = Campos.Imp[k]->Monto();
    AutorizadoEmitido = Campos.fpTotalAutorizado->Monto();
    NoAutorizadoEmitido = Campos.fpTotalNoAutorizado->Monto();
    // Only "S" means calculation by service; any other value, an empty one included, counts as by
    // hours. ArmarLoteAjuste sends the mode back with the same letter.
    const bool plantillas = campo("ModoCalculo").trimmed() == QLatin1String("S");
    (plantillas ? optModoCalculoServicio : optModoCalculoHorarios)->setChecked(true);
    Campos.MostrarPlantilla(plantillas);
    // Sets a state box and its labels together. When the flag is not "1" the labels are blanked,
    // so a date or user that came with an unset flag is not shown.
    const auto estado = [&](QCheckBox* caja, const char* columna, std::initializer_list<std::pair<QLabel*, const char*>> etiquetas) {
        const bool si = CamposVale::EsUno(campo(columna));
        caja->setChecked(si);
        for (const auto& [etiqueta, col] : etiquetas)
            etiqueta->setText(si ? campo(col).trimmed() : QString());
    };
    estado(chkAnulado, "Anulado", {{lblAnuladoFecha, "AnuladoFecha"}, {lblAnuladoUsuario, "AnuladoUsuario"}});
    estado(chkImpreso, "Impreso", {{lblImpresoFecha, "ImpresoFecha"}, {lblImpresoUsuario, "ImpresoUsuario"}});
    const QString reimpresion = campo("Reimpresion").trimmed();
    // Shown only for a printed voucher with a count above zero: "2" appears as "2", while "0", an
    // empty text or one that is no number leaves the label blank.
    lblReimpresion->setText(chkImpreso->isChecked() && reimpresion.toDouble() > 0 ? reimpresion : QString());
    estado(chkCobrado, "Cobrado",
           {{lblPagadoUsuario, "PagadoUsuario"}, {lblPagadoFecha, "PagadoFecha"}, {lblPagadoAgencia, "PagadoAgencia"}});
    lblAltaUsuario->setText(campo("AltaUsuario").trimmed());
    lblAltaFecha->setText(campo("AltaFecha").trimmed());
    CargarParametrosGastos();
    if (app.HayMasResultados())
        app.CargarSQLMR(grdServicios, false, true, Sentencia::Pendiente(), true);
    while (app.HayMasResultados()) {
    }
    // The column positions are looked up once the grid is filled. Formatting, the default close
    // and the batch depend on them, and they treat a position of zero or less as a column that is
    // not there.
    Col.Buscar(grdServicios);
    FormatearGrilla();
    if (grdServicios->MaxRows() > 0 && grdServicios->MaxCols() > 0)
        grdServicios->Celdas(1, 1, grdServicios->MaxCols(), grdServicios->MaxRows()).SetLock(true);
    grdServicios->SetReDraw(true);
    // Has to come last: it decides from the mode, the per-service box and the state boxes set
    // above.
    VerificarAjustePermitido();
}

// Takes the second result of the voucher query. If there is no such result, or it has no rows,
// Parametros keeps the values it had.
void frmReintegrosCierreVuelta::CargarParametrosGastos()
{
    ClsAplicacion& app = *Aplicacion();
    if (!app.HayMasResultados())
        return;
    app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    if (app.cantidad() > 0)
        Parametros = ParametrosGastos::LeerSinPrefijo(app);
}

// Purely visual. Each column is tested first because the query may not bring it, and the grey
// block from IR to FR is painted only if FR is not to the left of IR.
void frmReintegrosCierreVuelta::FormatearGrilla()
{
    vaSpread* g = grdServicios;
    const int filas = g->MaxRows();
    if (filas == 0)
        return;
    if (Col.IR > 0 && Col.FR >= Col.IR)
        g->Celdas(Col.IR, 1, Col.FR, filas).SetBackColor(QColor(192, 192, 192));
    if (Col.Serv > 0)
        g->Celdas(Col.Serv, 1, Col.Serv, filas).SetFontBold(true).SetBackColor(QApplication::palette().color(QPalette::Midlight));
    if (Col.Hora > 0)
        g->Celdas(Col.Hora, 1, Col.Hora, filas).SetFontBold(true).SetForeColor(QColor(0, 0, 255));
    for (int c : {Col.Desde, Col.Hasta})
        if (c > 0)
            g->Celdas(c, 1, c, filas).SetForeColor(QColor(0, 0, 255));
    if (Col.Icono > 0)
        g->Celdas(Col.Icono, 1, Col.Icono, filas).SetCellType(TipoCelda::Imagen);
}

// Tells the user why no adjustment can be made and takes the recalculation button away. Only the
// first reason that applies is shown: a voucher neither printed nor paid reports just the missing
// print. The first two reasons, which depend on how the voucher is paid, hide the button; the
// state reasons only disable it. The close button is not touched, so the trip can still be closed
// without an adjustment.
void frmReintegrosCierreVuelta::VerificarAjustePermitido()
{
    const auto negar = [this](const char* mensaje, bool ocultar) {
        FuncionesVarias::MostrarMensaje(QString::fromUtf8(mensaje), 0);
        if (ocultar)
            cmdReajustarReintegro->setVisible(false);
        else
            cmdReajustarReintegro->setEnabled(false);
    };
    if (optModoCalculoServicio->isChecked())
        negar("El reintegro fue calculado por Servicio. Imposible realizar Ajuste.", true);
    else if (Campos.chkCobraServicio->isChecked())
        negar("El Legajo Cobra por Servicio. Imposible realizar Ajuste.", true);
    else if (!chkImpreso->isChecked())
        negar("El reintegro no fue Impreso.", false);
    else if (!chkCobrado->isChecked())
        negar("El reintegro no fue Cobrado.", false);
    else if (chkAnulado->isChecked())
        negar("No puede ajustar reintegros anulados", false);
}

// Returns an empty text for a missing column or a row outside 1 to MaxRows, so callers can pass
// any Col position without testing it first.
QString frmReintegrosCierreVuelta::Grilla(int col, int fila) const
{
    if (col <= 0 || fila <= 0 || fila > grdServicios->MaxRows())
        return {};
    return grdServicios->GetText(col, fila);
}

// Joins a date cell and an hour cell of one row. A missing column, an empty cell or an unreadable
// text gives an invalid QDateTime, so callers have to test isValid before relying on it.
QDateTime frmReintegrosCierreVuelta::Instante(int colFecha, int colHora, int fila) const
{
    namespace I = frmReintegrosCierreVueltaInterno;
    return QDateTime::fromString(Grilla(colFecha, fila).trimmed() + QLatin1Char(' ') + Grilla(colHora, fila).trimmed(),
                                 I::kFormatoInstante);
}

// The close exactly as the two fields stand, invalid while either is incomplete. It is read afresh
// each time, so validation, recalculation and saving work from what is on screen.
QDateTime frmReintegrosCierreVuelta::CierreTipeado() const
{
    namespace I = frmReintegrosCierreVueltaInterno;
    return QDateTime::fromString(fpFechaCierre->text().trimmed() + QLatin1Char(' ') + txtHoraDesde->text().trimmed(),
                                 I::kFormatoInstante);
}

// Proposes the scheduled arrival, taken from the last grid row, as the real one, so a trip that
// returned on time needs no typing. With no rows or an unreadable arrival the fields are left
// alone and FechaHoraFin stays invalid.
void frmReintegrosCierreVuelta::CargarCierrePorDefecto()
{
    const int ultima = grdServicios->MaxRows();
    if (ultima == 0)
        return;
    const QDateTime llegada = Instante(Col.FechaH, Col.HoraH, ultima);
    if (!llegada.isValid())
        return;
    fpFechaCierre->SetFecha(llegada.date());
    txtHoraDesde->SetValue(llegada.time().toString(QStringLiteral("HH:mm")));
    FechaHoraFin = CierreTipeado();
}

// Writes FechaHoraFin into the close columns of the last row, the one that ends the trip. This is
// more than display: ArmarLoteAjuste takes the close from these cells. Without both columns or a
// valid instant nothing is written.
void frmReintegrosCierreVuelta::MostrarCierreEnGrilla()
{
    const int ultima = grdServicios->MaxRows();
    if (ultima == 0 || Col.FechaCV <= 0 || Col.HoraCV <= 0 || !FechaHoraFin.isValid())
        return;
    grdServicios->SetText(Col.FechaCV, ultima, FechaHoraFin.toString(QStringLiteral("dd/MM/yyyy")));
    grdServicios->SetText(Col.HoraCV, ultima, FechaHoraFin.toString(QStringLiteral("HH:mm")));
    grdServicios->Celdas(Col.FechaCV, ultima, Col.HoraCV, ultima).SetFontBold(true).SetForeColor(QColor(255, 0, 0));
    // Widens a column that is too narrow but does not shrink a wider one: a width of 4 becomes 10,
    // a width of 12 stays.
    grdServicios->SetColWidth(Col.FechaCV, qMax(10.0, grdServicios->ColWidth(Col.FechaCV)));
    grdServicios->SetColWidth(Col.HoraCV, qMax(6.0, grdServicios->ColWidth(Col.HoraCV)));
}

// In service mode the recalculation button is hidden, so a typed hour is carried to the grid from
// here. In hours mode the grid keeps the earlier close until the user recalculates. Half-typed
// hours give an invalid close and are not copied.
void frmReintegrosCierreVuelta::HoraCambiada()
{
    if (optModoCalculoServicio->isChecked()) {
        const QDateTime cierre = CierreTipeado();
        if (cierre.isValid()) {
            FechaHoraFin = cierre;
            MostrarCierreEnGrilla();
        }
    }
    CierreCambiado();
}

// Runs on each edit of the date or hour. Once the typed close differs from the recalculated one,
// the adjustment is zeroed and marked pending. Typing the old hour back does not clear the mark,
// because the amounts are gone by then; only a new recalculation does. The items keep their
// recalculated quantities in the meantime.
void frmReintegrosCierreVuelta::CierreCambiado()
{
    // An adjustment belongs to the close it was recalculated for.
    if (!Recalculado || AjustePendiente || CierreTipeado() == CierreRecalculado)
        return;
    AjustePendiente = true;
    for (fpCurrency* f : {Campos.fpAutorizadoAjuste, Campos.fpNoAutorizadoAjuste, Campos.fpTotalAjuste})
        f->SetDiezmilesimos(0);
}

// Rebuilds the four meals and the three adjustment fields from the issued values, not from what
// the fields show, so pressing the button twice does not add the difference twice. The voucher's
// own totals are left as issued. The caller validates the close first and checks the sign of the
// result afterwards.
void frmReintegrosCierreVuelta::RecalcularAjuste()
{
    const int filas = grdServicios->MaxRows();
    QDateTime llegadaProgramada;
    if (filas > 0) {
        // The trip runs from the departure of the first row to the arrival of the last, so the
        // grid rows are taken to be in travel order.
        FechaHoraInicio = Instante(Col.FechaD, Col.HoraD, 1);
        llegadaProgramada = Instante(Col.FechaH, Col.HoraH, filas);
        FechaHoraFin = FechaHoraFin.isValid() ? CierreTipeado() : llegadaProgramada;
    }
    // Per-service pay counts one service for each grid row: 4 rows give a quantity of 4. It
    // returns before the adjustment fields and the flags are touched.
    if (Campos.chkCobraServicio->isChecked()) {
        Campos.fpServicioCant->SetValor(filas);
        return;
    }
    // The voucher as issued (corrected by hand or not) and what the real return earns beyond the scheduled
    // arrival, each meal by the same hour rules: a later return never gives less. The bed follows the waits
    // between sections, which the close does not change.
    std::array<int, 4> real{}, programada{};
    if (filas > 0) {
        real = CalculoReintegro::ComidasPorHorario(FechaHoraInicio, FechaHoraFin, Parametros);
        programada = CalculoReintegro::ComidasPorHorario(FechaHoraInicio, llegadaProgramada, Parametros);
    }
    Importe autorizado, noAutorizado;
    for (int k = 0; k < 4; ++k) {
        // Suppose 2 lunches were issued at 1000 each, the schedule earns 1 and the real return
        // earns 2. Then mas is 1, the quantity becomes 3, the amount 3000 and the adjustment 1000.
        // The second issued lunch, a correction by hand, is kept. An earlier return can make mas
        // negative, which ValidarAjuste then judges by its sums.
        const int mas = real[size_t(k)] - programada[size_t(k)];
        const Importe diferencia = Campos.Uni[k]->Monto().Por(mas);
        Campos.Cant[k]->SetValor(CantidadEmitida[size_t(k)] + mas);
        Campos.Imp[k]->SetDiezmilesimos((ImporteEmitido[size_t(k)] + diferencia).Diezmilesimos());
        (Campos.Bloqueo[k]->isChecked() ? noAutorizado : autorizado) += diferencia;
    }
    // The bed is put back to its issued amount, so the bed difference sent in the batch is zero.
    Campos.Imp[CamposVale::Cama]->SetDiezmilesimos(ImporteEmitido[CamposVale::Cama].Diezmilesimos());
    Campos.fpAutorizadoAjuste->SetDiezmilesimos(autorizado.Diezmilesimos());
    Campos.fpNoAutorizadoAjuste->SetDiezmilesimos(noAutorizado.Diezmilesimos());
    Campos.fpTotalAjuste->SetDiezmilesimos((autorizado + noAutorizado).Diezmilesimos());
    // From here on CierreCambiado watches the close: these three values say that an adjustment
    // exists, that it is current, and which arrival it belongs to.
    Recalculado = true;
    AjustePendiente = false;
    CierreRecalculado = CierreTipeado();
}

// Refuses an adjustment that would take money back, testing each part by itself. That also matters
// to CerrarVuelta, which picks its path by the total: +50 authorised and -50 not authorised would
// add up to zero and look like no adjustment. On refusal the recalculation button is hidden for as
// long as the window stays open.
bool frmReintegrosCierreVuelta::ValidarAjuste()
{
    const char* mensaje = nullptr;
    if (Campos.fpAutorizadoAjuste->Monto() < Importe())
        mensaje = "El Ajuste Total Autorizado no puede ser menor a 0(Cero).";
    else if (Campos.fpNoAutorizadoAjuste->Monto() < Importe())
        mensaje = "El Ajuste Total No Autorizado no puede ser menor a 0(Cero).";
    if (!mensaje)
        return true;
    FuncionesVarias::MostrarMensaje(QString::fromUtf8(mensaje), 0);
    cmdReajustarReintegro->setVisible(false);
    return false;
}

// Used before both recalculating and closing. A close equal to the departure is accepted, and so
// is the current minute, since the typed time has no seconds: 14:30 typed at 14:30:20 is not later
// than now. If the grid is empty or the departure cannot be read, that comparison is skipped.
bool frmReintegrosCierreVuelta::ValidarCierre()
{
    const QDateTime cierre = CierreTipeado();
    const QDateTime salida = grdServicios->MaxRows() > 0 ? Instante(Col.FechaD, Col.HoraD, 1) : QDateTime();
    const char* mensaje = nullptr;
    if (!cierre.isValid())
        mensaje = "La fecha y hora de llegada no es válida";
    else if (cierre > RelojSistema::Ahora())
        mensaje = "La llegada no puede ser posterior a la fecha y hora actual";
    else if (salida.isValid() && cierre < salida)
        mensaje = "La llegada no puede ser anterior a la salida del viaje";
    if (!mensaje)
        return true;
    FuncionesVarias::MostrarMensaje(QString::fromUtf8(mensaje), 0);
    fpFechaCierre->setFocus();
    return false;
}

void frmReintegrosCierreVuelta::ReajustarReintegro()
{
    if (!ValidarCierre())
        return;
    RecalcularAjuste();
    // A refused adjustment leaves the recalculated items in sight, so the user sees why; nothing of it is sent.
    if (!ValidarAjuste()) {
        // Zero amounts send CerrarVuelta down the plain close path.
        for (fpCurrency* f : {Campos.fpAutorizadoAjuste, Campos.fpNoAutorizadoAjuste, Campos.fpTotalAjuste})
            f->SetDiezmilesimos(0);
        // With the flag off, later edits of the arrival no longer mark the adjustment as pending.
        // Otherwise CerrarVuelta would ask for a recalculation while the button for it is hidden.
        Recalculado = false;
    }
    // The batch reads the close from the grid, so the cells must be brought up to date after each
    // recalculation.
    MostrarCierreEnGrilla();
}

void frmReintegrosCierreVuelta::CerrarVuelta()
{
    if (!ValidarCierre())
        return;
    // Must be tested before the total: a pending adjustment has zeroed fields, and the line below
    // would take it for a trip without adjustment and simply close it.
    if (AjustePendiente) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("La fecha de llegada cambió después del cálculo. Debe volver a Recalcular Ajuste."), 0);
        cmdReajustarReintegro->setFocus();
        return;
    }
    // Stores one thing or the other, not both. The window closes only after a successful save; on
    // failure it stays open with what was typed.
    if (Campos.fpTotalAjuste->Monto().EsCero() ? GrabarCierreVuelta() : GrabarAjuste())
        CerrarGuardado();
}

bool frmReintegrosCierreVuelta::GrabarCierreVuelta()
{
    const Llamada cierre = Llamada(QStringLiteral("Personal_Reintegros_CerrarVuelta"))
                               .Texto(Empresa)
                               .Texto(Reintegro)
                               .Texto(Aplicacion()->Usuario)
                               .FechaHora(CierreTipeado());
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), cierre).Informar(QStringLiteral("No se pudo cerrar la vuelta")))
        return false;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Se realizo el cierre de la vuelta con éxito"), 0);
    return true;
}

// Builds the calls in the order they are to run: the temporary items' delete call, one insert call
// for each grid row, and the adjustment last. Values carry no names, so the order of the Texto and
// FechaHora calls is the parameter order and must not be changed alone.
LoteLlamadas frmReintegrosCierreVuelta::ArmarLoteAjuste() const
{
    namespace I = frmReintegrosCierreVueltaInterno;
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Personal_Reintegros_Items_TmpDel"));
    // The row number, starting at 1, goes in as the item's own number. The departure, arrival and
    // close are sent as text with the month first, while the service instant goes through
    // FechaHora.
    for (int f = 1; f <= grdServicios->MaxRows(); ++f)
        lote << Llamada(QStringLiteral("Personal_Reintegros_Items_TmpIns2"))
                    .Texto(Empresa)
                    .Texto(QString::number(f))
                    .Texto(Grilla(Col.Emp, f))
                    .Texto(Grilla(Col.Serv, f))
                    .FechaHora(Instante(Col.Fecha, Col.Hora, f))
                    .Texto(Grilla(Col.IR, f))
                    .Texto(Grilla(Col.FR, f))
                    .Texto(Grilla(Col.Desde, f))
                    .Texto(Grilla(Col.Hasta, f))
                    .Texto(I::FechaLlamada(Grilla(Col.FechaD, f)) + QLatin1Char(' ') + Grilla(Col.HoraD, f))
                    .Texto(I::FechaLlamada(Grilla(Col.FechaH, f)) + QLatin1Char(' ') + Grilla(Col.HoraH, f))
                    .Texto(Grilla(Col.Plantilla, f).trimmed())
                    .Texto(I::FechaLlamada(Grilla(Col.FechaCV, f)) + QLatin1Char(' ') + Grilla(Col.HoraCV, f));
    const CamposVale& c = Campos;
    // Meals travel as differences against the voucher, not as new totals: 2 issued and 3 now sends
    // "1". It fits the items 0 to 3 only, the ones whose issued quantity was kept.
    const auto cantidad = [&](int k) { return QString::number(c.Cant[k]->Valor() - CantidadEmitida[size_t(k)]); };
    const auto importe = [&](int k) { return I::Diferencia(c.Imp[k]->Monto() - ImporteEmitido[size_t(k)]); };
    const auto marca = [](const QCheckBox* b) { return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    Llamada ajuste(QStringLiteral("Personal_Reintegros_Ajuste_Alta"));
    ajuste.Texto(Empresa).Texto(Reintegro).Texto(EmpresaLegajo).Texto(Legajo).Texto(ItemParametro);
    // Quantity and amount alternate, in the meal order of the CamposVale enum.
    for (int k = 0; k < 4; ++k)
        ajuste.Texto(cantidad(k)).Texto(importe(k));
    ajuste.Texto(QStringLiteral("0"))
        .Texto(importe(CamposVale::Cama))
        .Texto(c.fpOtrosDesc->text())
        .Texto(QStringLiteral("0"))
        .Texto(QStringLiteral("0"))
        .Texto(marca(c.chkCobraServicio))
        .Texto(QString::number(c.fpServicioCant->Valor()))
        .Texto(c.fpServicioUni->Monto().Texto())
        .Texto(c.fpServicioImp->Monto().Texto())
        .Texto(QString::number(c.Cant[CamposVale::Cama]->Valor()));
    // The block marks follow the same item order, this time with the bed included.
    for (int k = 0; k < CamposVale::kItems; ++k)
        ajuste.Texto(marca(c.Bloqueo[k]));
    ajuste.Texto(optModoCalculoServicio->isChecked() ? QStringLiteral("S") : QStringLiteral("H"))
        .Texto(c.fpAutorizadoAjuste->Monto().Texto())
        .Texto(c.fpNoAutorizadoAjuste->Monto().Texto())
        .Texto(c.fpTotalAjuste->Monto().Texto())
        .Texto(c.fpMontoFijoPlantilla->Monto().Texto())
        .Texto(Aplicacion()->Usuario);
    lote << ajuste;
    return lote;
}

// Sends the whole batch in one Grabar call. Informar gives the outcome, and a false result makes
// CerrarVuelta keep the window open.
bool frmReintegrosCierreVuelta::GrabarAjuste()
{
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), ArmarLoteAjuste()).Informar(QStringLiteral("No se pudo generar el ajuste")))
        return false;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Se genero el Ajuste correspondiente con éxito"), 0);
    return true;
}

ZOLM_VENTANA(frmReintegrosCierreVuelta)

#include "moc_frmReintegrosCierreVuelta.cpp"
