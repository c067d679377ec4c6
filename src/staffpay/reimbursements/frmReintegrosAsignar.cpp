/*
 * Builds and loads the window where expense vouchers are worked out for up to three crew members
 * of a service, one panel each. PrepararVentana closes gaps in the crew, then CargarDiseno reads
 * one batch of result sets, in a fixed order, into the panels, the grids and Parametros. It ends
 * by choosing the calculation mode, which starts the first calculation. The three grids share one
 * set of column positions, Col, and the event handlers carry the panel's index. Accepting
 * validates, saves and closes, while leaving without saving goes through Terminar.
 */
#include "frmReintegrosAsignar.h"
#include "IconosReintegros.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/Odbc.h"
#include "platform/ControlReporte.h"
#include "platform/Modal.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmReintegrosAsignarInterno {

// The order is that of the name tables in CrearPanel and of the Cant, Uni, Imp and Bloqueo arrays.
// Moving an entry here alone would put a label beside another item's fields.
const char* const kItemNombre[] = {"Desayuno", "Almuerzo", "Merienda", "Cena", "Cama"};
const char* const kRol[] = {"Conductor 1", "Conductor 2", "Azafata"};
// These labels have a different object name in each panel, while the other panel controls repeat
// one name and are told apart by their Index property.
const char* const kInfo[] = {"lblInfoC1", "lblInfoC2", "lblInfoAz"};
// The largest amount a voucher's field takes (its totals are the same fields' sums).
constexpr double kImporteMaximo = 999999999.99;

QLabel* Leyenda(QLabel* imagen, const QPixmap& icono)
{
    imagen->setPixmap(icono);
    return imagen;
}

} // namespace frmReintegrosAsignarInterno
} // namespace

frmReintegrosAsignar::frmReintegrosAsignar(QWidget* padre) : Ventana(padre, QStringLiteral("Reintegros"))
{
    namespace I = frmReintegrosAsignarInterno;
    Opciones.Centrar = false;
    // The panels have to exist before the layout below places their fraPersona boxes.
    for (int i = 0; i < 3; ++i)
        CrearPanel(i);
    optModoCalculoHorario = Control<QRadioButton>("optModoCalculoHorario", QStringLiteral("Por horarios"));
    optModoCalculoServ = Control<QRadioButton>("optModoCalculoServ", QStringLiteral("Por servicios (plantillas)"));
    auto* fraModo = Control<QGroupBox>("fraModoCalculo", QStringLiteral("Modo de cálculo"));
    imgReintegrosEmitidos = Control<QLabel>("imgReintegrosEmitidos");
    imgReintegrosImpresos = Control<QLabel>("imgReintegrosImpresos");
    imgReintegrosPlantilla = Control<QLabel>("imgReintegrosPlantilla");
    I::Leyenda(imgReintegrosEmitidos, IconosReintegros::Emitidos());
    I::Leyenda(imgReintegrosImpresos, IconosReintegros::Impresos());
    I::Leyenda(imgReintegrosPlantilla, IconosReintegros::Plantilla());
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // One report object serves the whole window; PendientesRendicion also hands it to the list it
    // opens. Its connection is filled in later, by PrepararVentana.
    CrystalReport = new Plataforma::ControlReporte(this);
    CrystalReport->setObjectName(QStringLiteral("CrystalReport"));

    namespace F = Formulario;
    F::Poner(fraModo, F::Fila({optModoCalculoHorario, optModoCalculoServ}).Margenes(4));
    F::Poner(this, F::Columna({
                       F::Fila({F::Control(Paneles[0].fraPersona).Estira(1), F::Control(Paneles[1].fraPersona).Estira(1),
                                F::Control(Paneles[2].fraPersona).Estira(1)}),
                       F::Fila({fraModo, F::Espacio(12), imgReintegrosEmitidos, "Reint. Emitidos", imgReintegrosImpresos,
                                "Reint Impresos", imgReintegrosPlantilla, "Reint. Plantilla", F::Estirar(), cmdAceptar,
                                cmdVolver}),
                   }).Margenes(6).Espaciado(4));
    resize(1340, 700);

    // A change of mode toggles both radio buttons, one off and one on. Acting just on the one that
    // goes on runs AplicarModoCalculo once per change.
    connect(optModoCalculoHorario, &QRadioButton::toggled, this, [this](bool si) { if (si) AplicarModoCalculo(); });
    connect(optModoCalculoServ, &QRadioButton::toggled, this, [this](bool si) { if (si) AplicarModoCalculo(); });
    // A save not confirmed or refused keeps the window with the user's work.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        // GrabarReintegros is not reached when the validation returns false, and the window closes
        // just when both succeed.
        if (ValidarReintegros() && GrabarReintegros())
            CerrarGuardado();
    });
    connect(cmdVolver, &QPushButton::clicked, this, [this] { Terminar(false); });
    // The crews' vouchers as edited: their services, items and mode.
    VigilarCambios({this});
}

frmReintegrosAsignar::~frmReintegrosAsignar() = default;

// Creates the controls of panel i, sets their limits, lays them out and connects them. The
// handlers capture the index by value and find the panel again through Paneles[i], because the
// local reference p ends with this method.
void frmReintegrosAsignar::CrearPanel(int i)
{
    namespace I = frmReintegrosAsignarInterno;
    Panel& p = Paneles[i];
    const QVariant indice(i);
    // Controls of the three panels share their object names, so this property records which panel
    // each belongs to.
    const auto marcar = [&](QObject* o) { o->setProperty("Index", indice); };
    p.fraPersona = Control<QGroupBox>("fraPersona", QString::fromUtf8(I::kRol[i]));
    p.lblInfo = Control<QLabel>(I::kInfo[i]);
    QFont negrita = p.lblInfo->font();
    negrita.setBold(true);
    p.lblInfo->setFont(negrita);
    p.chkGenerar = Control<QCheckBox>("chkGenerar", QStringLiteral("Generar"));
    p.grdServicios = Control<vaSpread>("grdServicios");
    p.grdServicios->SetMaxRows(0);
    p.grdServicios->SetMaxCols(0);
    // Qt reports mouse moves with no button held when tracking is on; the template tooltip set in
    // the MouseMove handler depends on them.
    p.grdServicios->setMouseTracking(true);
    p.grdServicios->setMinimumHeight(130);
    p.fraCalculos = Control<QGroupBox>("fraCalculos");
    const char* const cant[] = {"fpDesayunoCant", "fpAlmuerzoCant", "fpMeriendaCant", "fpCenaCant", "fpCamaCant"};
    const char* const uni[] = {"fpDesayunoUni", "fpAlmuerzoUni", "fpMeriendaUni", "fpCenaUni", "fpCamaUni"};
    const char* const imp[] = {"fpDesayunoImp", "fpAlmuerzoImp", "fpMeriendaImp", "fpCenaImp", "fpCamaImp"};
    const char* const blo[] = {"chkBloqueoDesayuno", "chkBloqueoAlmuerzo", "chkBloqueoMerienda", "chkBloqueoCena",
                               "chkBloqueoCama"};
    const auto moneda = [&](const char* nombre) {
        auto* f = Control<fpCurrency>(nombre);
        f->setMinimumWidth(70);
        marcar(f);
        return f;
    };
    const auto entero = [&](const char* nombre) {
        auto* f = Control<fpLongInteger>(nombre);
        f->setMaximumWidth(40);
        f->SetRango(0, 999);
        marcar(f);
        return f;
    };
    for (int k = 0; k < kItems; ++k) {
        p.Cant[k] = entero(cant[k]);
        p.Uni[k] = moneda(uni[k]);
        p.Imp[k] = moneda(imp[k]);
        p.Bloqueo[k] = Control<QCheckBox>(blo[k]);
        p.Bloqueo[k]->setToolTip(QStringLiteral("Bloqueado"));
        marcar(p.Bloqueo[k]);
    }
    p.fpServicioCant = entero("fpServicioCant");
    p.fpServicioUni = moneda("fpServicioUni");
    p.fpServicioImp = moneda("fpServicioImp");
    // The service row starts locked. CargarTripulacion ticks the box from the data and opens the
    // quantity and the amount when the person charges for service; the box itself stays disabled
    // there.
    p.fpServicioCant->setEnabled(false);
    p.fpServicioImp->setEnabled(false);
    p.chkCobraServicio = Control<QCheckBox>("chkCobraServicio", QStringLiteral("Servicio"));
    p.chkCobraServicio->setEnabled(false);
    p.fpOtrosDesc = Control<fpText>("fpOtrosDesc");
    p.fpOtrosDesc->setMaxLength(60);
    p.fpOtrosDesc->SetCaracteresRechazados(QStringLiteral("~'"));
    p.fpOtrosImp = moneda("fpOtrosImp");
    p.chkOtrosARendir = Control<QCheckBox>("chkOtrosARendir", QStringLiteral("A rendir"));
    p.lblMontoFijoPlantilla = Control<QLabel>("lblMontoFijoPlantilla", QStringLiteral("Monto Fijo Plantilla"));
    p.fpMontoFijoPlantilla = moneda("fpMontoFijoPlantilla");
    p.fpTotalAutorizado = moneda("fpTotalAutorizado");
    p.fpTotalNoAutorizado = moneda("fpTotalNoAutorizado");
    p.fpTotal = moneda("fpTotal");
    for (fpCurrency* t : {p.fpTotalAutorizado, p.fpTotalNoAutorizado, p.fpTotal})
        t->setReadOnly(true);
    // No amount of a voucher is negative: one typed so would take it off the others.
    for (int k = 0; k < kItems; ++k)
        for (fpCurrency* f : {p.Uni[k], p.Imp[k]})
            f->SetRango(0, I::kImporteMaximo);
    for (fpCurrency* f : {p.fpServicioUni, p.fpServicioImp, p.fpOtrosImp, p.fpMontoFijoPlantilla})
        f->SetRango(0, I::kImporteMaximo);
    p.fpValorCompensacion = moneda("fpValorCompensacion");
    p.fpValorCompensacion->SetDecimales(2);
    // The range 0 to 0 admits no compensation until MostrarPendiente raises the maximum to the
    // amount pending for this person.
    p.fpValorCompensacion->SetRango(0, 0);
    p.lblARendir = Control<QLabel>("lblARendir", QStringLiteral("Pendiente de rendición: "));
    p.lblARendir->setAutoFillBackground(true);
    p.cmdPendientesRendicion = Control<QPushButton>("cmdPendientesRendicion", QStringLiteral("..."));
    p.cmdPendientesRendicion->setToolTip(QStringLiteral("Reintegros con rendiciones pendientes"));
    p.cmdPendientesRendicion->setMaximumWidth(30);
    p.cmdPendientesRendicion->setEnabled(false);
    p.lblInfoHoras = Control<QLabel>("lblInfoHoras");
    // These are the controls that did not get their Index from moneda, entero or the item loop. A
    // new panel control made outside those needs a place in this list.
    for (QObject* o : std::initializer_list<QObject*>{p.fraPersona, p.lblInfo, p.chkGenerar, p.grdServicios, p.fraCalculos,
                                                      p.fpOtrosDesc, p.chkCobraServicio, p.chkOtrosARendir,
                                                      p.lblMontoFijoPlantilla, p.lblARendir, p.cmdPendientesRendicion,
                                                      p.lblInfoHoras})
        marcar(o);

    namespace F = Formulario;
    // The rows share five columns: label, quantity, unit price, amount and lock. Spans keep the
    // amounts aligned: in the "Otros" row the description covers columns 1 and 2, so its amount
    // falls in column 3, and the fixed amount's label covers columns 0 to 2 for the same reason.
    QList<QList<F::Elemento>> filas;
    filas << QList<F::Elemento>{F::Elemento(), "Cant.", "Unitario", "Importe", "Bloq."};
    for (int k = 0; k < kItems; ++k)
        filas << QList<F::Elemento>{QString::fromUtf8(I::kItemNombre[k]), p.Cant[k], p.Uni[k], p.Imp[k], p.Bloqueo[k]};
    filas << QList<F::Elemento>{p.chkCobraServicio, p.fpServicioCant, p.fpServicioUni, p.fpServicioImp};
    filas << QList<F::Elemento>{"Otros", F::Control(p.fpOtrosDesc).Ocupa(2), p.fpOtrosImp, p.chkOtrosARendir};
    filas << QList<F::Elemento>{F::Control(p.lblMontoFijoPlantilla).Ocupa(3), p.fpMontoFijoPlantilla};
    filas << QList<F::Elemento>{F::Elemento(), F::Elemento(), "Autorizado", p.fpTotalAutorizado};
    filas << QList<F::Elemento>{F::Elemento(), F::Elemento(), "No Autorizado", p.fpTotalNoAutorizado};
    filas << QList<F::Elemento>{F::Elemento(), F::Elemento(), "Total", p.fpTotal};
    F::Poner(p.fraCalculos, F::Campos(filas).EstiraColumna(1, 0).EstiraColumna(2, 1).EstiraColumna(3, 1).Margenes(4).Espaciado(4, 2));
    F::Poner(p.fraPersona, F::Columna({
                               F::Fila({p.chkGenerar, F::Control(p.lblInfo).Estira(1)}),
                               F::Control(p.grdServicios).Estira(1),
                               p.lblInfoHoras,
                               p.fraCalculos,
                               F::Fila({"Valor a Compensar", F::Control(p.fpValorCompensacion).Estira(1)}),
                               F::Fila({F::Control(p.lblARendir).Estira(1), p.cmdPendientesRendicion}),
                           }).Margenes(4).Espaciado(3));

    for (int k = 0; k < kItems; ++k) {
        // textEdited fires when the user types and not when code sets the text, so a calculation
        // that writes into these fields does not set off another one through them.
        connect(p.Cant[k], &QLineEdit::textEdited, this, [this, i, k] { CantidadCambiada(i, k); });
        connect(p.Imp[k], &QLineEdit::textEdited, this, [this, i] { RecalcularTotales(i); });
        connect(p.Uni[k], &QLineEdit::textEdited, this, [this, i] { RecalcularTotales(i); });
        // Unlike textEdited, toggled also fires when code changes the box, so the locks set by
        // CargarDiseno make the totals run again for each box that changes state.
        connect(p.Bloqueo[k], &QCheckBox::toggled, this, [this, i] { RecalcularTotales(i); });
    }
    connect(p.fpServicioCant, &QLineEdit::textEdited, this, [this, i] { ServicioCantidadCambiada(i); });
    for (fpCurrency* f : {p.fpServicioUni, p.fpServicioImp, p.fpOtrosImp, p.fpMontoFijoPlantilla})
        connect(f, &QLineEdit::textEdited, this, [this, i] { RecalcularTotales(i); });
    // textChanged is used here so that the reset to 0 in MostrarPendiente also refreshes the
    // highlight, as typing does.
    connect(p.fpValorCompensacion, &QLineEdit::textChanged, this, [this, i] { CompensacionCambiada(i); });
    connect(p.cmdPendientesRendicion, &QPushButton::clicked, this, [this, i] { PendientesRendicion(i); });
    connect(p.grdServicios, &vaSpread::Click, this, [this, i](int col, int fila) { ClickSeccion(i, col, fila); });
    connect(p.grdServicios, &vaSpread::KeyPress, this, [this, i](int* tecla) {
        const vaSpread* g = Paneles[i].grdServicios;
        // Enter (13) and Space (32) act as a click on the active cell, so sections can be chosen
        // without a mouse.
        if ((*tecla == 13 || *tecla == 32) && g->ActiveRow() > 0)
            ClickSeccion(i, g->ActiveCol(), g->ActiveRow());
    });
    connect(p.grdServicios, &vaSpread::DblClick, this, [this, i](int col, int fila) {
        if (fila > 0 && col == Col.Icono)
            ConsultarPlantilla(i);
    });
    connect(p.grdServicios, &vaSpread::MouseMove, this, [this, i](int, int, int x, int y) {
        int col = 0, fila = 0;
        vaSpread* g = Paneles[i].grdServicios;
        // Turns the pointer position into a cell. InfoPlantilla returns an empty text away from
        // the icon column, which removes the previous tooltip.
        g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
        g->setToolTip(InfoPlantilla(i, fila, col));
    });
}

bool frmReintegrosAsignar::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    PrepararVentana();
    return true;
}

// Runs from Form_Load, so the crew, the service data and TipoOperacion must already be set. The
// fields are configured before any value is loaded into them, and the design is loaded here just
// for TipoOperacion 0.
void frmReintegrosAsignar::PrepararVentana()
{
    ClsAplicacion& app = *Aplicacion();
    // The report connection lives in memory only.
    CrystalReport->Connect = QStringLiteral("DATABASE=") + app.Base + QStringLiteral(";SERVER=") + app.Servidor
                           + QStringLiteral(";DRIVER={SQL server};DSN=") + app.FuenteODBC + QStringLiteral(";UID=")
                           + app.Login + QStringLiteral(";PWD=") + app.Password;
    for (Panel& p : Paneles) {
        for (int k = 0; k < kItems; ++k) {
            FuncionesVarias::ConfigurarEntero(p.Cant[k]);
            NEEDED1::ConfigurarMoneda(p.Uni[k]);
            NEEDED1::ConfigurarMoneda(p.Imp[k]);
        }
        FuncionesVarias::ConfigurarEntero(p.fpServicioCant);
        for (fpCurrency* f : {p.fpServicioUni, p.fpServicioImp, p.fpOtrosImp, p.fpMontoFijoPlantilla, p.fpTotal,
                              p.fpTotalAutorizado, p.fpTotalNoAutorizado})
            NEEDED1::ConfigurarMoneda(f);
    }
    // The crew moves one step towards the first panels.
    const auto presente = [](const QString& empresa) { return !empresa.trimmed().isEmpty(); };
    // At most one branch runs. With C1 blank, C2 "A" and the third "B", C1 becomes "A", C2 ends
    // blank and the third keeps "B"; with "A", blank, "B" the result is "A", "B", blank. The
    // source is cleared after the copy, or the same person would appear in two panels.
    if (!presente(EmpresaC1) && presente(EmpresaC2)) {
        EmpresaC1 = EmpresaC2, LegajoC1 = LegajoC2;
        EmpresaC2.clear(), LegajoC2.clear();
    } else if (!presente(EmpresaC1) && !presente(EmpresaC2) && presente(EmpresaAz)) {
        EmpresaC1 = EmpresaAz, LegajoC1 = LegajoAz;
        EmpresaAz.clear(), LegajoAz.clear();
    } else if (!presente(EmpresaC2) && presente(EmpresaAz)) {
        EmpresaC2 = EmpresaAz, LegajoC2 = LegajoAz;
        EmpresaAz.clear(), LegajoAz.clear();
    }
    if (TipoOperacion == 0)
        CargarDiseno();
}

// Reads the result set the batch is standing on, so it must be called once per panel, in order,
// after HayMasResultados. The name comes from a different column for each panel. If the read fails
// the name stays blank, and CargarDiseno then disables that panel's Generar box.
void frmReintegrosAsignar::CargarTripulacion(int i)
{
    namespace I = frmReintegrosAsignarInterno;
    ClsAplicacion& app = *Aplicacion();
    Panel& p = Paneles[i];
    const char* const columna[] = {"Conductor1", "Conductor2", "Azafata"};
    if (!app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    p.lblInfo->setText(app.Campo(QLatin1String(columna[i])).trimmed());
    const bool cobra = app.Campo(QStringLiteral("CobraServicio")).trimmed() == QLatin1String("1");
    p.chkCobraServicio->setChecked(cobra);
    // The unit price is loaded whether or not the service is charged; the flag governs the box,
    // the quantity and the amount.
    p.fpServicioUni->SetDiezmilesimos(Importe::LeerO(app.Campo(QStringLiteral("CobraServicioImporte"))).Diezmilesimos());
    p.fpServicioCant->setEnabled(cobra);
    p.fpServicioImp->setEnabled(cobra);
}

// One call returns everything, and the reads must follow the order of its sets: the flag for other
// expenses, three crew rows, three grids, the parameter version, the parameters themselves, three
// pending amounts and the compensation flag. Once hay turns false the guarded reads after it are
// skipped, so data is not taken from the wrong set.
void frmReintegrosAsignar::CargarDiseno()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada diseno = Llamada(QStringLiteral("frmReintegroAsignar_Design2"))
                               .Texto(ServicioEmpresa)
                               .Texto(EmpresaC1)
                               .Texto(EmpresaC2)
                               .Texto(EmpresaAz)
                               .Texto(LegajoC1)
                               .Texto(LegajoC2)
                               .Texto(LegajoAz)
                               .FechaHora(ServicioFecha)
                               .Texto(app.Usuario);
    // If the call fails the method leaves at once: no grid is formatted and no calculation mode is
    // chosen.
    app.ConsultarSQLMR(false, diseno, false);
    if (!Db::Exito(app.RetornoEjecucion()))
        return;
    OtrosARendirOpcional = app.Campo(1).trimmed() == QLatin1String("1");
    bool hay = true;
    for (int i = 0; i < 3 && hay; ++i) {
        // HayMasResultados moves on to the next set as well as telling whether there is one, so
        // calling it an extra time would skip data.
        hay = app.HayMasResultados();
        if (hay)
            CargarTripulacion(i);
    }
    for (int i = 0; i < 3 && hay; ++i) {
        hay = app.HayMasResultados();
        if (hay)
            app.CargarSQLMR(Paneles[i].grdServicios, false, true, Sentencia::Pendiente(), true);
    }
    // The grids must be loaded before their columns can be looked up, and FormatearGrilla works
    // from the positions found.
    BuscarColumnas();
    for (int i = 0; i < 3; ++i)
        FormatearGrilla(i);
    // The assignment inside the condition is intended: it advances to the set and keeps the
    // outcome for the reads further down.
    if (hay && (hay = app.HayMasResultados())) {
        app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
        const int item = app.Campo(QStringLiteral("Item")).trimmed().toInt();
        // With version 0 no parameter set is read and hay stays true, so the next set is taken as
        // the first panel's pending amount. Prices and locks then keep their earlier values.
        if (item == 0) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No hay definidos parámetros para el reintegro"), 0);
        } else if ((hay = app.HayMasResultados())) {
            Item = QString::number(item);
            app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
            Parametros = ParametrosGastos::Leer(app);
            for (int i = 0; i < 3; ++i) {
                Panel& p = Paneles[i];
                for (int k = 0; k < kItems; ++k) {
                    // The bed price is held apart from the meal prices, so k indexes ValorComida
                    // just for the other items.
                    const Importe valor = k == Cama ? Parametros.ValorCama : Parametros.ValorComida[size_t(k)];
                    p.Uni[k]->SetDiezmilesimos(valor.Diezmilesimos());
                    p.Bloqueo[k]->setChecked(Parametros.Bloquea[size_t(k)]);
                    // The lock is kept in the calculated values as well as in the box on screen.
                    ValoresCalculados[i].Bloqueado[size_t(k)] = Parametros.Bloquea[size_t(k)];
                }
                p.chkOtrosARendir->setChecked(Parametros.OtrosARendir);
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        // A panel without a person's name cannot be marked to generate a voucher. This runs even
        // if the batch ended early.
        Paneles[i].chkGenerar->setEnabled(!Paneles[i].lblInfo->text().trimmed().isEmpty());
        Paneles[i].chkOtrosARendir->setEnabled(OtrosARendirOpcional);
    }
    for (int i = 0; i < 3 && hay; ++i) {
        hay = app.HayMasResultados();
        if (hay && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            MostrarPendiente(i, Importe::LeerO(app.Campo(1)));
    }
    // The last set read decides, for all three panels at once, whether the compensation field can
    // be edited.
    if (hay && app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        const bool compensa = app.Campo(1).trimmed() == QLatin1String("1");
        for (Panel& p : Paneles)
            p.fpValorCompensacion->setEnabled(compensa);
    }
    // Passes over any sets left, so that the code after it does not start with this batch still
    // pending.
    while (app.HayMasResultados()) {
    }
    // The sections that come selected give the trip's ends at once.
    for (int i = 0; i < 3; ++i)
        if (PrimerSeleccionado(i) > 0)
            MarcarExtremos(i);
    // The default mode; its selection runs the first calculation of the three.
    QRadioButton* modo = Parametros.ModoPlantillas ? optModoCalculoServ : optModoCalculoHorario;
    // Checking a button that is already checked emits no toggled signal, so the calculation is
    // called directly in that case. Either way it runs once.
    if (modo->isChecked())
        AplicarModoCalculo();
    else
        modo->setChecked(true);
}

// Finds the column positions in the first grid that has rows and uses them for all three, which
// relies on the grids having the same columns. With 0, 0 and 5 rows the third grid is used; with
// no rows anywhere g stops at 2 and goes back to the first.
void frmReintegrosAsignar::BuscarColumnas()
{
    int g = 0;
    while (g < 2 && Paneles[g].grdServicios->MaxRows() == 0)
        ++g;
    if (Paneles[g].grdServicios->MaxRows() == 0)
        g = 0;
    Col.Buscar(Paneles[g].grdServicios);
}

// Colours one grid and puts in its state icons. A column position of 0 or less is treated as
// absent and its step is skipped, so this has to run after BuscarColumnas.
void frmReintegrosAsignar::FormatearGrilla(int i)
{
    namespace I = frmReintegrosAsignarInterno;
    vaSpread* g = Paneles[i].grdServicios;
    const int filas = g->MaxRows();
    if (filas > 0) {
        // Shades the whole block of columns from Sel to FR; the test on both ends avoids a
        // reversed or missing range.
        if (Col.Sel > 0 && Col.FR >= Col.Sel)
            g->Celdas(Col.Sel, 1, Col.FR, filas).SetBackColor(QColor(192, 192, 192));
        if (Col.Serv > 0)
            g->Celdas(Col.Serv, 1, Col.Serv, filas).SetBackColor(QApplication::palette().color(QPalette::Midlight));
        for (int c : {Col.Hora, Col.Desde, Col.Hasta})
            if (c > 0)
                g->Celdas(c, 1, c, filas).SetForeColor(QColor(0, 0, 255));
        // The cells become picture cells here, before the loop below gives them their pictures.
        if (Col.Icono > 0)
            g->Celdas(Col.Icono, 1, Col.Icono, filas)
                .SetCellType(TipoCelda::Imagen)
                .SetTypePictCenter(true)
                .SetTypePictStretch(true)
                .SetTypePictMaintainScale(true);
        for (int f = 1; f <= filas && Col.Reintegros > 0 && Col.Icono > 0; ++f) {
            // "E", "I" and "P" take the picture of the matching legend label, so grid and legend
            // agree; another value leaves the cell without an icon.
            const QString estado = g->GetText(Col.Reintegros, f).trimmed();
            const QLabel* img = estado == QLatin1String("E")   ? imgReintegrosEmitidos
                              : estado == QLatin1String("I") ? imgReintegrosImpresos
                              : estado == QLatin1String("P") ? imgReintegrosPlantilla
                                                              : nullptr;
            if (img)
                g->Celda(Col.Icono, f).SetTypePictPicture(img->pixmap());
        }
    }
    // Placed outside the row check so that an empty grid gets it too.
    g->SetReDraw(true);
}

// Shows what the person still has to account for and makes it the ceiling of the compensation.
// With 150 pending the field takes 0 to 150, the label turns red and the list button is enabled;
// with 0 the range is 0 to 0, the label green and the button disabled.
void frmReintegrosAsignar::MostrarPendiente(int i, Importe pendiente)
{
    Panel& p = Paneles[i];
    p.lblARendir->setText(QStringLiteral("Pendiente de rendición: ") + pendiente.Mostrado(2, false).prepend(QStringLiteral("$ ")));
    p.fpValorCompensacion->SetRango(0, double(pendiente.Diezmilesimos()) / Importe::Escala);
    // Whatever compensation was entered goes back to 0, also when the amount is refreshed after
    // the pending list closes.
    p.fpValorCompensacion->SetDiezmilesimos(0);
    QPalette paleta = p.lblARendir->palette();
    // The Window colour is visible because CrearPanel turned on the label's automatic background
    // fill.
    paleta.setColor(QPalette::Window, pendiente > Importe() ? QColor(255, 192, 192) : QColor(192, 255, 192));
    p.lblARendir->setPalette(paleta);
    p.cmdPendientesRendicion->setEnabled(pendiente > Importe());
}

// Opens the person's pending vouchers as a modal list, then queries the amount again, since it may
// have changed while the list was open. The query runs even if the list window could not be
// created.
void frmReintegrosAsignar::PendientesRendicion(int i)
{
    if (std::unique_ptr<Ventana> lista = RegistroVentanas::Crear("frmReintegrosConsultaLegajo", this)) {
        // The list receives its data by property name, and it must have it before it is shown.
        lista->Fijar("Empresa", ServicioEmpresa)
            .Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(CrystalReport))
            .Fijar("LegEmpresa", EmpresaDe(i))
            .Fijar("Legajo", LegajoDe(i));
        Plataforma::MostrarModal(lista.get());
        lista->Descargar();
    }
    ClsAplicacion& app = *Aplicacion();
    const Llamada pendiente =
        Llamada(QStringLiteral("Personal_Reintegros_Valor_A_Rendir")).Texto(ServicioEmpresa).Texto(LegajoDe(i)).Texto(EmpresaDe(i));
    // If the query fails, the label, the ceiling and the entered compensation stay as they were.
    if (app.ConsultarSQL(pendiente))
        MostrarPendiente(i, Importe::LeerO(app.Campo(1)));
}

// Changes the look of the field and nothing else: an amount above 0 is bold on a tinted ground,
// and at 0 the application's normal colour returns. Totals are not recalculated from here.
void frmReintegrosAsignar::CompensacionCambiada(int i)
{
    fpCurrency* f = Paneles[i].fpValorCompensacion;
    QFont fuente = f->font();
    const bool positivo = f->Monto() > Importe();
    fuente.setBold(positivo);
    f->setFont(fuente);
    QPalette paleta = f->palette();
    paleta.setColor(QPalette::Base, positivo ? QColor(192, 255, 255) : QApplication::palette().color(QPalette::Base));
    f->setPalette(paleta);
}

void frmReintegrosAsignar::ConsultarPlantilla(int i)
{
    const vaSpread* g = Paneles[i].grdServicios;
    // Works on the grid's active row, not on a row passed by the caller. Grilla gives an empty
    // text when there is no active row or no template column, so those cases end in the same
    // message as a service without a template.
    const QString codigo = Grilla(i, Col.Plantilla, g->ActiveRow()).trimmed();
    if (codigo.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El servicio seleccionado no tiene ninguna plantilla asignada"), 0);
        return;
    }
    if (std::unique_ptr<Ventana> plantilla = RegistroVentanas::Crear("frmReintegrosPlantillasABM", this)) {
        plantilla->Fijar("Empresa", ServicioEmpresa).Fijar("TipoOperacion", 2).Fijar("Codigo", codigo);
        Plataforma::MostrarModal(plantilla.get());
        plantilla->Descargar();
    }
}

// Gives the tooltip for a cell, and an empty text unless the template mode is on and the pointer
// is over the icon of a data row.
QString frmReintegrosAsignar::InfoPlantilla(int i, int fila, int col) const
{
    if (!ModoPlantillas() || fila <= 0 || col != Col.Icono)
        return {};
    const QString codigo = Grilla(i, Col.Plantilla, fila).trimmed();
    if (codigo.isEmpty())
        return QStringLiteral("No tiene plantilla asignada");
    return QStringLiteral("PLANTILLA: ") + Grilla(i, Col.PDescripcion, fila).trimmed();
}

// Reads a cell of panel i's grid, with an empty text for an absent column or a row outside 1 to
// MaxRows. Callers can therefore pass a Col position or the active row without testing it first.
QString frmReintegrosAsignar::Grilla(int i, int col, int fila) const
{
    const vaSpread* g = Paneles[i].grdServicios;
    if (col <= 0 || fila <= 0 || fila > g->MaxRows())
        return {};
    return g->GetText(col, fila);
}

// Index 0 is the first driver, 1 the second and any other value the third person. After
// PrepararVentana these return the crew as moved, matching the panel with the same index.
QString frmReintegrosAsignar::EmpresaDe(int i) const { return i == 0 ? EmpresaC1 : i == 1 ? EmpresaC2 : EmpresaAz; }
QString frmReintegrosAsignar::LegajoDe(int i) const { return i == 0 ? LegajoC1 : i == 1 ? LegajoC2 : LegajoAz; }
QString frmReintegrosAsignar::NombreDe(int i) const { return Paneles[i].lblInfo->text(); }

bool frmReintegrosAsignar::ModoPlantillas() const
{
    // With neither button checked, as may be the case before the design is loaded, the answer is
    // false.
    return optModoCalculoServ->isChecked() && !optModoCalculoHorario->isChecked();
}

// Common exit of the window. Leaving unsaved first asks PuedeSalir, and a refusal keeps the window
// open; after a save that question is skipped.
void frmReintegrosAsignar::Terminar(bool grabado)
{
    if (!grabado && !PuedeSalir())
        return;
    // With earlier vouchers the window is hidden, not closed, and Exito carries the outcome for
    // the opener to read. The other branch closes it and does not touch Exito.
    if (HayValesAnteriores) {
        Exito = grabado;
        hide();
    } else {
        close();
    }
}

ZOLM_VENTANA(frmReintegrosAsignar)

#include "moc_frmReintegrosAsignar.cpp"
