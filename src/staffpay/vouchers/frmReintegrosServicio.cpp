/*
 * Searches vouchers and shows them in a grid whose selection decides which actions are enabled.
 * TipoConsulta chooses the visible filters and the search: by service, by person or free. Each
 * search checks its filters, builds a stored procedure call and hands it to CargarGrilla, which
 * loads the rows, has FormatearGrilla find the columns and then refreshes totals and buttons. The
 * column positions in c are shared by formatting, totals and button rules, so they must be found
 * again after a load before those use them. Form_Load must record the permissions before
 * ActualizarSeleccion first changes the buttons.
 */
#include "frmReintegrosServicio.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "GrillaVales.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmReintegrosServicioInterno {

const QString kAdministracion = QStringLiteral("Zolm - Administracion");

// Dates are sent as text with the month first, and the two times stretch the range over whole
// days: 5 March 2024 in both fields gives "03/05/2024 00:00" to "03/05/2024 23:59".
QString Desde(const fpDateTime* f) { return f->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 00:00"); }
QString Hasta(const fpDateTime* f) { return f->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59"); }

// Paints every column from col to col2, including those between them. If either heading was not
// found, nothing is painted, because a column below 1 fails the test.
void Pintar(vaSpread* g, int col, int col2, const QColor& fondo)
{
    if (col > 0 && col2 >= col && g->MaxRows() > 0)
        g->Celdas(col, 1, col2, g->MaxRows()).SetBackColor(fondo);
}

void Moneda(vaSpread* g, int col, const QColor& tinta)
{
    if (col < 1)
        return;
    // This multiplies the current width, so calling it twice for one column in the same load
    // widens it twice: 10 becomes 13, then 16.9.
    g->SetColWidth(col, g->ColWidth(col) * 1.3);
    if (g->MaxRows() > 0)
        g->Celdas(col, 1, col, g->MaxRows())
            .SetCellType(TipoCelda::Moneda)
            .SetTypeFloatDecimalPlaces(2)
            .SetFontBold(true)
            .SetForeColor(tinta);
}

} // namespace frmReintegrosServicioInterno
} // namespace

frmReintegrosServicio::frmReintegrosServicio(QWidget* padre)
    : Ventana(padre, QStringLiteral("Reintegros"), QStringLiteral("Reintegros"))
{
    fraBusqueda = Control<QGroupBox>("fraBusqueda");
    auto* fraFechaReintegro = Control<QGroupBox>("fraFechaReintegro", QStringLiteral("Fecha Reintegro"));
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    auto* fraFechaServicio = Control<QGroupBox>("fraFechaServicio", QStringLiteral("Fecha Servicio"));
    fpFechaServicioDesde = Control<fpDateTime>("fpFechaServicioDesde");
    fpFechaServicioHasta = Control<fpDateTime>("fpFechaServicioHasta");
    cmdIgualFechaServicio = Control<QPushButton>("cmdIgualFechaServicio", QStringLiteral("="));
    auto* fraNumero = Control<QGroupBox>("fraNumeroReintegro", QStringLiteral("Número Reintegro"));
    fpReintegroDesde = Control<fpLongInteger>("fpReintegroDesde");
    fpReintegroHasta = Control<fpLongInteger>("fpReintegroHasta");
    lblAgencia = Control<QLabel>("lblAgencia", QStringLiteral("A&gencia"));
    cmbAgencia = Control<CuadroCombo>("cmbAgencia");
    cmbAgencia->setEditable(true);
    cmdAgenciasSeleccionar = Control<QPushButton>("cmdAgenciasSeleccionar");
    chkMostrarPagados = Control<QCheckBox>("chkMostrarPagados", QStringLiteral("Mostrar Pagados"));
    chkMostrarAnulados = Control<QCheckBox>("chkMostrarAnulados", QStringLiteral("Mostrar Anulados"));
    chkVencidos = Control<QCheckBox>("chkVencidos", QStringLiteral("Mostrar Emitidos por mas de "));
    fpHorasVencido = Control<fpLongInteger>("fpHorasVencido");
    // Hours, up to ten days. With the value at 0 a ticked chkVencidos sends the same "0" as an
    // unticked one.
    fpHorasVencido->SetRango(0, 240);
    fpHorasVencido->SetValor(0);
    lblPersonal = Control<QLabel>("lblPersonal");
    lblLegajo = Control<QLabel>("lblLegajo", QStringLiteral("&Legajo"));
    cmbLegajo = Control<CuadroCombo>("cmbLegajo");
    cmbLegajo->setEditable(true);
    cmdSeleccionarLegajo = Control<QPushButton>("cmdSeleccionarLegajo", QStringLiteral("..."));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar Grilla al Portapapeles"));
    grdReintegros = Control<vaSpread>("grdReintegros");
    grdReintegros->SetMaxRows(0);
    grdReintegros->SetMaxCols(0);
    lblTotal = Control<QLabel>("lblTotal", QStringLiteral("$0.00"));
    lblTotalPendienteRendicion = Control<QLabel>("lblTotalPendienteRendicion", QStringLiteral("$0.00"));
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdPagar = Control<QPushButton>("cmdPagar", QStringLiteral("&Pagar"), QStringLiteral("Pagar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("A&nular"));
    cmdRendir = Control<QPushButton>("cmdRendir", QStringLiteral("R&endir"), QStringLiteral("Rendir"));
    cmdCierreVuelta = Control<QPushButton>("cmdCierreVuelta", QStringLiteral("Cerrar &Vuelta"), QStringLiteral("Cerrar Vuelta"));
    cmdCuentaCorriente = Control<QPushButton>("cmdCuentaCorriente", QStringLiteral("C&uenta Cte."));
    cmdConsultaLegajo = Control<QPushButton>("cmdConsultaLegajo", QStringLiteral("Ver x &Legajo"));
    cmdConsultaReintegros = Control<QPushButton>("cmdConsultaReintegros", QStringLiteral("Ver &Reintegros"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdPagarExtraordinario =
        Control<QPushButton>("cmdPagarExtraordinario", QString(), QStringLiteral("Pago Extraordinario de Reintegros"));
    cmdPagarExtraordinario->hide();

    ComboBusqueda::Unir(cmbAgencia, cmdAgenciasSeleccionar,
                        {.Titulo = QStringLiteral("Agencias"), .AlEscribir = ComboBusqueda::Validar::Codigo,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto});
    auto* legajo = ComboBusqueda::Unir(cmbLegajo, cmdSeleccionarLegajo,
                                       {.Titulo = QStringLiteral("Legajo"), .AlEscribir = ComboBusqueda::Validar::Opcional,
                                        .Enter = ComboBusqueda::ConEnter::BuscaTexto, .EnterRetieneFoco = false});
    Q_UNUSED(legajo);

    namespace F = Formulario;
    F::Poner(fraFechaReintegro, F::Fila({fpFechaDesde, cmdIgual, fpFechaHasta}));
    F::Poner(fraFechaServicio, F::Fila({fpFechaServicioDesde, cmdIgualFechaServicio, fpFechaServicioHasta}));
    F::Poner(fraNumero, F::Fila({"Desde Reint.:", fpReintegroDesde, "Hasta Reint.:", fpReintegroHasta}));
    F::Poner(fraBusqueda,
             F::Columna({F::Fila({lblPersonal, lblLegajo, cmbLegajo, cmdSeleccionarLegajo, F::Estirar()}),
                         F::Fila({fraFechaReintegro, fraNumero, fraFechaServicio, F::Estirar()}),
                         F::Fila({chkMostrarPagados, lblAgencia, cmbAgencia, cmdAgenciasSeleccionar, chkMostrarAnulados,
                                  chkVencidos, fpHorasVencido, "Hs", F::Estirar(), cmdCopiarAlPortapapeles, cmdBuscar})}));
    F::Poner(this, F::Columna({fraBusqueda, F::Control(grdReintegros).Estira(1),
                               F::Fila({"Total Autorizado Selección:", lblTotal, F::Estirar(),
                                        "Total Pendiente de Rendición: ", lblTotalPendienteRendicion}),
                               F::Botones({cmdAgregar, cmdConsultar, cmdImprimir, cmdPagar, cmdAnular, cmdRendir, cmdCierreVuelta,
                                           cmdCuentaCorriente, cmdConsultaLegajo, cmdConsultaReintegros},
                                          {cmdVolver})}));
    resize(1300, 640);

    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetValue(fpFechaDesde->Value()); });
    connect(cmdIgualFechaServicio, &QPushButton::clicked, this,
            [this] { fpFechaServicioHasta->SetValue(fpFechaServicioDesde->Value()); });
    connect(chkMostrarPagados, &QCheckBox::toggled, this, &frmReintegrosServicio::MostrarAgencia);
    // The buttons are refreshed first because a search refused for its filters returns before
    // CargarGrilla, which would otherwise do it.
    connect(cmdBuscar, &QPushButton::clicked, this, [this] {
        ActualizarSeleccion();
        BuscarReintegros();
    });
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdReintegros, false); });
    // Mouse and keyboard can both change the selection, so all three signals lead to the same
    // recalculation.
    connect(grdReintegros, &vaSpread::Click, this, [this](int, int) { ActualizarSeleccion(); });
    connect(grdReintegros, &vaSpread::KeyUp, this, [this](int*, int) { ActualizarSeleccion(); });
    connect(grdReintegros, &vaSpread::MouseUp, this, [this](int, int, int, int) { ActualizarSeleccion(); });
    connect(cmdAgregar, &QPushButton::clicked, this, &frmReintegrosServicio::Agregar);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmReintegrosServicio::Consultar);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmReintegrosServicio::Imprimir);
    connect(cmdPagar, &QPushButton::clicked, this, &frmReintegrosServicio::Pagar);
    connect(cmdAnular, &QPushButton::clicked, this, &frmReintegrosServicio::Anular);
    connect(cmdRendir, &QPushButton::clicked, this, &frmReintegrosServicio::Rendir);
    connect(cmdCierreVuelta, &QPushButton::clicked, this, &frmReintegrosServicio::CerrarVuelta);
    connect(cmdCuentaCorriente, &QPushButton::clicked, this, &frmReintegrosServicio::CuentaCorriente);
    connect(cmdConsultaLegajo, &QPushButton::clicked, this, &frmReintegrosServicio::ConsultaLegajo);
    connect(cmdConsultaReintegros, &QPushButton::clicked, this, &frmReintegrosServicio::ConsultaReintegros);
    connect(cmdVolver, &QPushButton::clicked, this, &frmReintegrosServicio::Volver);
    // A search: every field above the list picks the vouchers shown.
    NoSonCambios({fraBusqueda});
}

bool frmReintegrosServicio::Form_Load()
{
    namespace I = frmReintegrosServicioInterno;
    ClsAplicacion& app = *Aplicacion();
    // Both person modes share the date rules below: they start on today's date, while the other
    // modes start with empty dates.
    const bool persona = TipoConsulta == PorLegajo || TipoConsulta == LegajoElegido;
    switch (TipoConsulta) {
    case PorServicio: setWindowTitle(QStringLiteral("Reintegros por servicio - ") + ServicioEmpresa); break;
    case PorLegajo: setWindowTitle(QStringLiteral("Reintegros por legajo")); break;
    case Busqueda: setWindowTitle(QStringLiteral("Consulta de reintegros - ") + ServicioEmpresa); break;
    default: setWindowTitle(QStringLiteral("Consulta de reintegros por legajo")); break;
    }
    lblPersonal->setVisible(TipoConsulta == PorLegajo);
    lblPersonal->setText(QStringLiteral("Reintegros del personal: ") + EmpresaC1 + QStringLiteral(" - ") + LegajoC1
                         + QStringLiteral(" - ") + NombrePersonal);
    for (QWidget* w : {static_cast<QWidget*>(lblLegajo), static_cast<QWidget*>(cmbLegajo), static_cast<QWidget*>(cmdSeleccionarLegajo)})
        w->setVisible(TipoConsulta == LegajoElegido);
    // The parent is the group box that frames the fields, so hiding it also takes away its title,
    // the second field and any "=" button.
    fpFechaDesde->parentWidget()->setVisible(TipoConsulta != PorServicio);
    fpReintegroDesde->parentWidget()->setVisible(TipoConsulta == Busqueda);
    fpFechaServicioDesde->parentWidget()->setVisible(TipoConsulta == Busqueda);
    cmdAgregar->setVisible(TipoConsulta == PorServicio);
    cmdConsultaLegajo->setVisible(TipoConsulta == PorServicio || TipoConsulta == Busqueda);
    cmdConsultaReintegros->setVisible(TipoConsulta == PorServicio);
    for (fpDateTime* f : {fpFechaDesde, fpFechaHasta, fpFechaServicioDesde, fpFechaServicioHasta})
        FuncionesVarias::ConfigurarFecha(f);
    // BuscarPorLegajo refuses an empty date, so the person modes start with today in both fields.
    // In BuscarLibre an empty pair means no date filter, so the other modes start blank.
    if (persona) {
        fpFechaDesde->SetFecha(RelojSistema::Hoy());
        fpFechaHasta->SetFecha(RelojSistema::Hoy());
    } else {
        for (fpDateTime* f : {fpFechaDesde, fpFechaHasta, fpFechaServicioDesde, fpFechaServicioHasta})
            f->SetValue(QString());
        FuncionesVarias::ConfigurarEntero(fpReintegroDesde);
        FuncionesVarias::ConfigurarEntero(fpReintegroHasta);
    }
    // Kept apart from the agency combo, which is just a search filter. While this value is blank,
    // ActualizarSeleccion enables neither paying nor closing the turn for users who hold those
    // permissions.
    m_agenciaPago = Agencia;
    const bool administracion = app.AppName == I::kAdministracion;
    if (administracion) {
        cmdImprimir->hide();
        cmdCierreVuelta->hide();
    }
    MostrarAgencia();
    {
        // Signals are held back while the list is filled and a choice is set, so the combo's own
        // handlers do not react to these changes. The block ends the hold before the next step.
        const QSignalBlocker bloqueo(cmbAgencia);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Agencias_Empresa_Reintegros")).Texto(ServicioEmpresa), cmbAgencia, sinCache);
        // Inserted after the load so that it is item 0, the position that this method and
        // ValoresBusqueda select when no agency applies. ValoresBusqueda also compares this exact
        // text, so both must change together.
        cmbAgencia->insertItem(0, QStringLiteral("(Cualquiera)"));
        cmbAgencia->setEditText(Agencia);
        // The opener's agency stays selected if its code validates; a blank or unknown one falls
        // back to "(Cualquiera)".
        if (!FuncionesVarias::ComboValidarCodigoOpcional(false, cmbAgencia) || Agencia.trimmed().isEmpty())
            cmbAgencia->setCurrentIndex(0);
    }
    // Cleared first, so a query that returns nothing leaves turn closing off: its button stays
    // hidden and FormatearGrilla collapses its columns.
    m_cierraVuelta = false;
    if (app.ConsultarSQLMR(false, Llamada(QStringLiteral("frmReintegrosServicios_Design")).Texto(ServicioEmpresa), false))
        m_cierraVuelta = app.Campo(QStringLiteral("CierraVueltaAjuste")).trimmed() == QLatin1String("1");
    // Uses up the remaining result sets before the same application object runs the query for the
    // person list.
    while (app.HayMasResultados())
        ;
    {
        const QSignalBlocker bloqueo(cmbLegajo);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Reintegros_Legajos_xEmpresa_CB")).Texto(app.Empresa).Texto(app.Legajo),
                           cmbLegajo, sinCache);
        // Starts with no person chosen, so in LegajoElegido mode the user must pick one before
        // BuscarPorLegajo will search.
        cmbLegajo->setEditText(QString());
    }
    // The enabled state at this point is taken as the user's permission. It has to be saved before
    // ActualizarSeleccion below, which disables the same buttons when no suitable row is selected.
    m_puedePagar = cmdPagar->isEnabled();
    m_puedeRendir = cmdRendir->isEnabled();
    m_puedeCerrar = cmdCierreVuelta->isEnabled();
    // In the administration application the button was hidden above and must stay so, even when
    // the company closes turns.
    if (!administracion)
        cmdCierreVuelta->setVisible(m_cierraVuelta);
    ActualizarSeleccion();
    return true;
}

// Changes visibility and nothing else: an agency chosen earlier stays in the combo while hidden,
// and ValoresBusqueda still reads it.
void frmReintegrosServicio::MostrarAgencia()
{
    const bool ver = chkMostrarPagados->isChecked();
    lblAgencia->setVisible(ver);
    cmbAgencia->setVisible(ver);
    cmdAgenciasSeleccionar->setVisible(ver);
}

// Gathers the filters common to all the searches as the text the procedures receive: "1" or "0"
// for the ticks, an empty agency for no agency filter and "0" hours for no age limit. It can also
// change the screen, since an agency that does not validate is replaced in the combo.
frmReintegrosServicio::Filtros frmReintegrosServicio::ValoresBusqueda()
{
    Filtros f;
    f.Anulados = chkMostrarAnulados->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    f.Pagados = chkMostrarPagados->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const QString texto = cmbAgencia->currentText().trimmed();
    // The "(Cualquiera)" text is tested first, so it never reaches the validation. An unknown code
    // gets no message: the combo returns to item 0 and f.Agencia stays empty, so the search runs
    // for all agencies.
    if (texto == QLatin1String("(Cualquiera)") || !FuncionesVarias::ComboValidarCodigo(cmbAgencia)) {
        const QSignalBlocker bloqueo(cmbAgencia);
        cmbAgencia->setCurrentIndex(0);
    } else {
        f.Agencia = FuncionesVarias::ComboObtenerCodigo(cmbAgencia);
    }
    f.Horas = chkVencidos->isChecked() ? QString::number(fpHorasVencido->Valor()) : QStringLiteral("0");
    return f;
}

// Runs the by-service search and tells whether it found rows. It can be called before the window
// has been loaded, so it loads it first: the filters are read from controls that Form_Load fills.
bool frmReintegrosServicio::HayReintegros()
{
    if (!Cargada())
        Ventana::Cargar();
    const CursorEspera espera;
    const Filtros f = ValoresBusqueda();
    // The departure arrives as text, day first or in ISO form. "05/03/2024 14:30" and
    // "2024-03-05T14:30:00" both go out as "03/05/2024 14:30". If neither form fits, the date is
    // invalid and toString gives an empty text.
    QDateTime salida = QDateTime::fromString(ServicioFecha.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!salida.isValid())
        salida = QDateTime::fromString(ServicioFecha.trimmed(), Qt::ISODate);
    CargarGrilla(Llamada(QStringLiteral("Personal_Reintegros_Servicio_Gri5"))
               .Texto(ServicioEmpresa)
               .Texto(ServicioCodigo)
               .Texto(salida.toString(QStringLiteral("MM/dd/yyyy HH:mm")))
               .Texto(f.Anulados)
               .Texto(f.Pagados)
               .Texto(f.Agencia)
               .Texto(f.Horas));
    return grdReintegros->MaxRows() > 0;
}

// PorLegajo and LegajoElegido share the default branch; BuscarPorLegajo tells them apart by where
// the person comes from. The result of HayReintegros is not needed here, as the grid already shows
// it.
void frmReintegrosServicio::BuscarReintegros()
{
    switch (TipoConsulta) {
    case PorServicio: HayReintegros(); break;
    case Busqueda: BuscarLibre(); break;
    default: BuscarPorLegajo(); break;
    }
}

void frmReintegrosServicio::BuscarPorLegajo()
{
    // The person given by the opener is used unless the mode lets the user choose one, in which
    // case both values are replaced from the combo.
    QString empresa = EmpresaC1, legajo = LegajoC1;
    if (TipoConsulta == LegajoElegido) {
        const QString texto = cmbLegajo->currentText().trimmed();
        if (texto.isEmpty()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un legajo válido"));
            return;
        }
        // The item text is cut by position: the company is its last three characters and the file
        // number its first seven, trimmed. "1234    SURNAME 001" gives company "001" and number
        // "1234". The query that fills the combo must keep this layout.
        empresa = texto.right(3);
        legajo = texto.left(7).trimmed();
    }
    if (fpFechaDesde->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha desde no es una fecha válida"));
        return;
    }
    if (fpFechaHasta->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha hasta no es una fecha válida"));
        return;
    }
    // Equal dates are accepted and cover that single day, from 00:00 to 23:59.
    if (fpFechaHasta->Fecha() < fpFechaDesde->Fecha()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha desde debe ser menor o igual que la fecha hasta"));
        return;
    }
    namespace I = frmReintegrosServicioInterno;
    // Created after the date checks, so their messages are not shown under the wait cursor.
    const CursorEspera espera;
    const Filtros f = ValoresBusqueda();
    CargarGrilla(Llamada(QStringLiteral("Personal_Reintegros_Legajo_Gri4"))
               .Texto(empresa)
               .Texto(legajo)
               .Texto(I::Desde(fpFechaDesde))
               .Texto(I::Hasta(fpFechaHasta))
               .Texto(f.Anulados)
               .Texto(f.Pagados)
               .Texto(f.Agencia)
               .Texto(f.Horas));
}

void frmReintegrosServicio::BuscarLibre()
{
    namespace I = frmReintegrosServicioInterno;
    const Filtros f = ValoresBusqueda();
    // A range is used only with both ends; a reversed one is refused.
    const auto rango = [](const fpDateTime* d, const fpDateTime* h, const QString& mensaje, QString* desde, QString* hasta) {
        // A half-filled range returns true and leaves both texts empty, so it counts as no filter
        // instead of stopping the search.
        if (d->Vacio() || h->Vacio())
            return true;
        if (d->Fecha() > h->Fecha()) {
            FuncionesVarias::MostrarMensaje(mensaje);
            return false;
        }
        *desde = I::Desde(d);
        *hasta = I::Hasta(h);
        return true;
    };
    QString sd, sh, fd, fh, nd, nh;
    if (!rango(fpFechaServicioDesde, fpFechaServicioHasta,
               QStringLiteral("La fecha de servicio desde debe ser menor o igual que la fecha hasta"), &sd, &sh))
        return;
    if (!rango(fpFechaDesde, fpFechaHasta, QStringLiteral("La fecha de reintegro desde debe ser menor o igual que la fecha hasta"),
               &fd, &fh))
        return;
    // A number below 1 means the field is not filled. Unlike dates, half a range is refused: 100
    // to 0 asks for the end and puts the focus there. 100 to 50 is refused as reversed, and 100 to
    // 100 finds one voucher.
    const qint32 desde = fpReintegroDesde->Valor(), hasta = fpReintegroHasta->Valor();
    if (desde >= 1 && hasta < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar hasta que número de reintegro"));
        fpReintegroHasta->setFocus();
        return;
    }
    if (desde < 1 && hasta >= 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar desde que número de reintegro"));
        fpReintegroDesde->setFocus();
        return;
    }
    if (desde >= 1 && hasta < desde) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El número de reintegro desde debe ser menor o igual al hasta"));
        return;
    }
    if (desde >= 1) {
        nd = QString::number(desde);
        nh = QString::number(hasta);
    }
    // At least one complete range is required; the ticks, the agency and the hours do not count on
    // their own. With just a start date filled, fd is still empty here and the search stops.
    if (fd.isEmpty() && nd.isEmpty() && sd.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No seleccionó ningún filtro de búsqueda"));
        return;
    }
    const CursorEspera espera;
    // The parameters go by position: voucher dates come before service dates, the reverse of the
    // order in which they were checked. Ranges left out travel as empty texts.
    CargarGrilla(Llamada(QStringLiteral("Personal_Reintegros_Buscar_Gri4"))
               .Texto(ServicioEmpresa)
               .Texto(fd)
               .Texto(fh)
               .Texto(sd)
               .Texto(sh)
               .Texto(nd)
               .Texto(nh)
               .Texto(f.Anulados)
               .Texto(f.Pagados)
               .Texto(f.Agencia)
               .Texto(f.Horas));
}

// Every search ends here, so totals and buttons are brought up to date in one place. Redrawing is
// off during load and formatting, so the unformatted rows are not painted.
void frmReintegrosServicio::CargarGrilla(const Llamada& llamada)
{
    grdReintegros->SetReDraw(false);
    Aplicacion()->CargarSQL2(grdReintegros, llamada, false, true, false);
    // Has to follow the load and come before the totals: it finds the columns of the new result
    // and stores them in c, which the pending sum and ActualizarSeleccion then use.
    FormatearGrilla();
    grdReintegros->SetReDraw(true);
    // The total follows the rows of every load, the board's first one included.
    lblTotalPendienteRendicion->setText(GrillaVales::Pesos(GrillaVales::Suma(grdReintegros, c.ARendir)));
    // The selection total and the buttons still describe the previous rows until this runs.
    ActualizarSeleccion();
}

void frmReintegrosServicio::FormatearGrilla()
{
    namespace I = frmReintegrosServicioInterno;
    vaSpread* g = grdReintegros;
    const auto col = [g](const char* h) { return GrillaVales::Columna(g, h); };
    // Filled by position, so this list must keep the order in which Columnas declares its fields.
    // A swapped pair would compile and then format or add up the wrong column.
    c = Columnas{col("Empresa"), col("Numero"), col("Personal"), col("Emp Legajo"), col("Legajo"), col("Total"),
                 col("No Autorizado"), col("Autorizado"), col("A Rendir"), col("Impreso"), col("Reimp"), col("Imp. Fecha"),
                 col("Anul"), col("Anul Fecha"), col("Pagado"), col("Pago Fecha"), col("CerroVuelta"), col("Usuario Cierre"),
                 col("Fecha Cierre"), col("Ajuste De"), col("Rend. Ant"), col("Cont Vto")};
    // In PorLegajo mode the heading label already names the person, so those columns are
    // collapsed; in the other modes the company is. A zero width hides a column but leaves its
    // values readable by the code.
    if (TipoConsulta == PorLegajo) {
        for (int k : {c.Personal, c.EmpLegajo, c.Legajo})
            if (k > 0)
                g->SetColWidth(k, 0);
    } else if (c.Empresa > 0) {
        g->SetColWidth(c.Empresa, 0);
    }
    if (c.Numero > 0) {
        g->SetColWidth(c.Numero, g->ColWidth(c.Numero) * 1.2);
        if (g->MaxRows() > 0)
            g->Celdas(c.Numero, 1, c.Numero, g->MaxRows()).SetFontBold(true);
    }
    if (g->MaxRows() > 0 && g->MaxCols() > 0)
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true);
    I::Moneda(g, c.Total, QColor(0, 0, 0));
    I::Moneda(g, c.NoAutorizado, QColor(255, 0, 0));
    I::Moneda(g, c.Autorizado, QColor(0, 0, 255));
    if (c.ARendir > 0 && g->MaxRows() > 0)
        g->Celdas(c.ARendir, 1, c.ARendir, g->MaxRows()).SetCellType(TipoCelda::Moneda).SetTypeFloatDecimalPlaces(2);
    // Each band runs from the first to the last column of its group, so it relies on the query
    // returning the group's columns side by side. A column placed between them would take the
    // colour too.
    I::Pintar(g, c.Impreso, c.ImpFecha, QColor(232, 255, 232));
    I::Pintar(g, c.Anul, c.AnulFecha, QColor(255, 232, 232));
    I::Pintar(g, c.Pagado, c.PagoFecha, QColor(232, 232, 255));
    I::Pintar(g, c.CerroVuelta, c.RendAnt, QColor(224, 255, 255));
    // Zeros are blanked so that vouchers with a reprint stand out: "0" becomes empty and "2"
    // stays, in bold dark green.
    if (c.Reimp > 0 && g->MaxRows() > 0) {
        g->Celdas(c.Reimp, 1, c.Reimp, g->MaxRows()).SetForeColor(QColor(10, 100, 10)).SetFontBold(true);
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (g->GetText(c.Reimp, f).trimmed() == QLatin1String("0"))
                g->SetText(c.Reimp, f, QString());
    }
    // Turn closing has no meaning for a company without the flag read in Form_Load, so its five
    // columns are collapsed.
    if (!m_cierraVuelta)
        for (int k : {c.CerroVuelta, c.UsuarioCierre, c.FechaCierre, c.AjusteDe, c.RendAnt})
            if (k > 0)
                g->SetColWidth(k, 0);
    if (c.ContVto > 0)
        g->SetColHidden(c.ContVto, true);
    // Several rows may be selected at once; ActualizarSeleccion adds them up and Seleccionadas
    // lists them.
    g->SetOperationMode(ModoOperacion::SeleccionExtendida);
}

// Gives the selected rows in ascending order, counted from 1 as the grid does; with no selection
// the list is empty.
QList<int> frmReintegrosServicio::Seleccionadas() const
{
    QList<int> filas;
    for (int f = 1; f <= grdReintegros->MaxRows(); ++f)
        if (grdReintegros->FilaSeleccionada(f))
            filas << f;
    return filas;
}

QString frmReintegrosServicio::Dato(int col, int fila) const
{
    return GrillaVales::Texto(grdReintegros, col, fila);
}

// Recomputes the selection total and the buttons from the grid, storing nothing per row, so it can
// be called at any time after the columns in c are set. Two selected rows authorised for 100 and
// 250 show 350 in lblTotal, while the pending total on screen covers all rows and is left alone
// here.
void frmReintegrosServicio::ActualizarSeleccion()
{
    const vaSpread* g = grdReintegros;
    Importe autorizado, pendiente;
    int cuantas = 0;
    bool hayPagada = false;
    for (int f = 1; f <= g->MaxRows(); ++f) {
        if (!g->FilaSeleccionada(f))
            continue;
        autorizado += GrillaVales::Monto(g, c.Autorizado, f);
        pendiente += GrillaVales::Monto(g, c.ARendir, f);
        ++cuantas;
        // Once one selected row is paid this stays true for the whole selection, which is enough
        // to disable paying.
        hayPagada = hayPagada || GrillaVales::Marcada(g, c.Pagado, f);
    }
    m_totalAutorizado = autorizado;
    lblTotal->setText(GrillaVales::Pesos(autorizado));
    // The active row and the selection are different things: the printed, paid and closed marks
    // tested below come from the active row, while the count, the sums and hayPagada come from the
    // selected ones.
    const int activa = g->ActiveRow();
    const bool agencia = !m_agenciaPago.trimmed().isEmpty();
    // Without the permission the button is left as it was, already disabled. With it, paying needs
    // a printed active row, a paying agency and a selection with no paid voucher.
    if (m_puedePagar)
        cmdPagar->setEnabled(GrillaVales::Marcada(g, c.Impreso, activa) && agencia && cuantas > 0 && !hayPagada);
    // Settling takes one voucher at a time. With exactly one row selected, hayPagada and pendiente
    // both refer to that row: paid with 80 pending enables it, unpaid or with 0 pending does not.
    if (m_puedeRendir)
        cmdRendir->setEnabled(hayPagada && pendiente > Importe() && cuantas == 1);
    // Closing needs the active voucher to be paid and its turn not yet closed, so a second closing
    // is not offered for it.
    if (m_puedeCerrar)
        cmdCierreVuelta->setEnabled(GrillaVales::Marcada(g, c.Pagado, activa) && !GrillaVales::Marcada(g, c.CerroVuelta, activa)
                                    && agencia && cuantas > 0);
}

// Reports m_cambio to the window that opened this one, through its Exito property, before closing.
// Without a caller it just closes.
void frmReintegrosServicio::Volver()
{
    if (Ventana* board = Llamador())
        board->Fijar("Exito", m_cambio);
    close();
}

ZOLM_VENTANA(frmReintegrosServicio)

#include "moc_frmReintegrosServicio.cpp"
