// The model editor's window, its properties and its loading: the design
// procedure's lists and switches, an existing model's data row and calendar.
#include "frmModelosABM4.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <vector>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmModelosABM4Interno {

// Hours and minutes only, for the departure and the return hour; the departure field gets it again
// after a data row has been assigned to it.
const QString kFormatoHora = QStringLiteral("HH:mm");

// Dresses a button as a "?" help button and hands the same pointer back, so it can wrap the call
// that creates the control. With Qt::TabFocus a mouse click does not take the focus from the field
// being edited.
QPushButton* Consulta(QPushButton* boton, const QString& ayuda)
{
    boton->setText(QStringLiteral("?"));
    boton->setToolTip(ayuda);
    boton->setFixedWidth(26);
    boton->setFocusPolicy(Qt::TabFocus);
    return boton;
}

// Every lookup combo keeps its events quiet while a loader fills it.
std::vector<std::unique_ptr<QSignalBlocker>> Silenciar(QWidget* ventana)
{
    // A QSignalBlocker cannot be copied, so each one sits behind a unique_ptr. The combos stay
    // quiet as long as the caller keeps the returned vector; letting it go at once would silence
    // nothing.
    std::vector<std::unique_ptr<QSignalBlocker>> silencio;
    for (CuadroCombo* c : ventana->findChildren<CuadroCombo*>())
        silencio.push_back(std::make_unique<QSignalBlocker>(c));
    return silencio;
}

} // namespace frmModelosABM4Interno
} // namespace

// Without a generation the window opens as the current one, number 4; the other constructor does
// the work.
frmModelosABM4::frmModelosABM4(QWidget* padre)
    : frmModelosABM4(GeneracionModelo::Actual(), padre)
{
}

// Creates the controls, lays them out, then connects them, and last tells the calendar which
// generation it serves. No data is read here: that is left to Design, which relies on the controls
// and on the calendar's mode set at the end. A control is created whatever the generation, except
// the discounts' title button; those a generation lacks are left out of the layout and hidden.
frmModelosABM4::frmModelosABM4(const GeneracionModelo& generacion, QWidget* padre)
    : Ventana(padre, generacion.Titulo)
    , Generacion(generacion)
{
    namespace I = frmModelosABM4Interno;
    namespace F = Formulario;
    // The board hands its rights over: the editor has none of its own.
    Opciones.AplicarPermisos = false;

    tabModelos = Control<QTabWidget>("tabModelos");
    fraModelo = Control<QWidget>("fraModelo");
    fraPlanificacion = Control<QWidget>("fraPlanificacion");
    tabModelos->addTab(fraModelo, QStringLiteral("Modelo"));
    tabModelos->addTab(fraPlanificacion, QStringLiteral("Planificación"));

    // ---- "Modelo"
    auto combo = [this](const char* nombre) {
        // The width comes from 26 characters and not from the items, so a long description in a
        // list cannot widen the window when the lists are filled.
        auto* c = Control<CuadroCombo>(nombre);
        c->setMinimumContentsLength(26);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return c;
    };
    lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("Empresa"));
    txtEmpresa = Control<fpText>("txtEmpresa");
    txtEmpresa->setReadOnly(true);
    txtEmpresa->setFocusPolicy(Qt::NoFocus);
    txtEmpresa->setMaximumWidth(60);
    lblCodigo = Control<QLabel>("lblCodigo", QStringLiteral("Códi&go"));
    txtCodigo = Control<fpText>("txtCodigo");
    // Four characters at most, turned to upper case; the tilde, the apostrophe and the space are
    // refused while typing.
    txtCodigo->setMaxLength(4);
    txtCodigo->SetMayusculas(true);
    txtCodigo->SetCaracteresRechazados(QStringLiteral("~' "));
    txtCodigo->setMaximumWidth(60);
    cmdMostrarAyuda = I::Consulta(Control<QPushButton>("cmdMostrarAyuda"), QStringLiteral("Códigos Ingresados"));
    lblHora = Control<QLabel>("lblHora", QStringLiteral("&Hora"));
    fpHora = Control<fpDateTime>("fpHora");
    fpHora->SetFormato(I::kFormatoHora);
    fpHora->setMaximumWidth(60);

    cmbRecorrido = combo("cmbRecorrido");
    cmdSeleccionarRecorrido = Control<QPushButton>("cmdSeleccionarRecorrido");
    cmbPlanoMicro = combo("cmbPlanoMicro");
    cmdSeleccionarPlanoMicro = Control<QPushButton>("cmdSeleccionarPlanoMicro");
    cmdVerPlano = I::Consulta(Control<QPushButton>("cmdVerPlano"), QStringLiteral("Consultar plano de micro"));
    cmbCalidad = combo("cmbCalidad");
    cmdSeleccionarCalidad = Control<QPushButton>("cmdSeleccionarCalidad");
    cmbCalidadLegal = combo("cmbCalidadLegal");
    cmdSeleccionarCalidadLegal = Control<QPushButton>("cmdSeleccionarCalidadLegal");
    cmbClasesServicios = combo("cmbClasesServicios");
    cmdSeleccionarClasesServicios = Control<QPushButton>("cmdSeleccionarClasesServicios");
    cmbServicioTipo = combo("cmbServicioTipo");
    cmdSeleccionarServiciotipo = Control<QPushButton>("cmdSeleccionarServiciotipo");
    cmbProvincia = combo("cmbProvincia");
    cmdSeleccionarProvincia = Control<QPushButton>("cmdSeleccionarProvincia");
    cmbServiciosTLegal = combo("cmbServiciosTLegal");
    cmdSeleccionServiciosTLegal = Control<QPushButton>("cmdSeleccionServiciosTLegal");
    cmbEmpresaTransportista = combo("cmbEmpresaTransportista");
    cmdSeleccionarEmpresaTransportista = Control<QPushButton>("cmdSeleccionarEmpresaTransportista");
    cmbLineas = combo("cmbLineas");
    cmdSeleccionarLineas = Control<QPushButton>("cmdSeleccionarLineas");
    cmbPool = combo("cmbPool");
    cmdSeleccionarPool = Control<QPushButton>("cmdSeleccionarPool");
    cmbGruposServicios = combo("cmbGruposServicios");
    cmSeleccionarGruposServicios = Control<QPushButton>("cmSeleccionarGruposServicios");
    cmbPlantillas = combo("cmbPlantillas");
    cmdSeleccionarPlantilla = Control<QPushButton>("cmdSeleccionarPlantilla");
    cmdConsultarPlantilla = I::Consulta(Control<QPushButton>("cmdConsultarPlantilla"), QStringLiteral("Consultar planilla de reitegros"));
    cmbInfoPlantillas = combo("cmbInfoPlantillas");
    cmdSeleccionarInfoPlantillas = Control<QPushButton>("cmdSeleccionarInfoPlantillas");
    cmdConsultaInformacionPlantilla = I::Consulta(Control<QPushButton>("cmdConsultaInformacionPlantilla"),
                                                  QStringLiteral("Consultar características del servicio"));
    cmbTipoTarifa = combo("cmbTipoTarifa");
    cmdSeleccionarTarifarioTipo = Control<QPushButton>("cmdSeleccionarTarifarioTipo");
    cmbCatering = combo("cmbCatering");
    // This list is fixed here. Adding the first item to an empty combo selects it, so the
    // selection is taken away afterwards; otherwise an untouched field would read "1 - Sin
    // Catering".
    for (const char* item : {"1 - Sin Catering", "2 - Refrigerio", "3 - Almuerzo/Cena", "4 - Otro"})
        cmbCatering->addItem(QString::fromUtf8(item));
    cmbCatering->setCurrentIndex(-1);

    txtComentario = Control<QPlainTextEdit>("txtComentario");
    // Tab moves on to the next control instead of writing a tab into the comment.
    txtComentario->setTabChangesFocus(true);
    cmdVerSeAnunciaA[0] = Control<QPushButton>("cmdVerSeAnunciaA", QStringLiteral("+"));
    cmdVerSeAnunciaA[0]->setToolTip(QStringLiteral("Expandir 'Se anuncia a'"));
    cmdVerSeAnunciaA[1] = Control<QPushButton>("cmdVerSeAnunciaA", QStringLiteral("-"));
    cmdVerSeAnunciaA[1]->setToolTip(QStringLiteral("Contraer 'Se anuncia a'"));
    // Both buttons share one object name, so the property "Index" tells them apart: 0 expands, 1
    // contracts.
    for (int i = 0; i < 2; ++i) {
        cmdVerSeAnunciaA[i]->setProperty("Index", i);
        cmdVerSeAnunciaA[i]->setFixedWidth(26);
        cmdVerSeAnunciaA[i]->setFocusPolicy(Qt::TabFocus);
    }

    txtOrdenSalida = Control<fpText>("txtOrdenSalida");
    txtOrdenSalida->setMaxLength(20);
    lblNroSalidaAuto = Control<QLabel>("lblNroSalidaAuto", QStringLiteral("Número de Orden"));
    fpNumeroSalida = Control<fpLongInteger>("fpNumeroSalida");
    fpCodigoCNRT = Control<fpLongInteger>("fpCodigoCNRT");
    fpCodigoCNRT->SetMiles(false);
    chkCNRTListaPaxAutom = Control<QCheckBox>("chkCNRTListaPaxAutom", QStringLiteral("Lista de Pax automática"));
    txtIdOperador = Control<QLineEdit>("txtIdOperador");
    txtIdOperador->setMaxLength(5);
    txtIdOperador->setMaximumWidth(70);
    cmdConsultarCabecera = I::Consulta(Control<QPushButton>("cmdConsultarCabecera"),
                                       QStringLiteral("Consultar encabezado de la lista internacional"));
    txtPuntosAPF = Control<QLineEdit>("txtPuntosAPF");
    txtPuntosAPF->setMaximumWidth(80);
    fpRestringirPorcentaje = Control<fpDoubleSingle>("fpRestringirPorcentaje");
    fpRestringirPorcentaje->setMaximumWidth(80);
    chkIda = Control<QCheckBox>("chkIda", QStringLiteral("Ida"));
    // Shown, not edited: the tick is set by Design from Ida.
    chkIda->setEnabled(false);
    fpVueltaCodigo = Control<QLineEdit>("fpVueltaCodigo");
    fpVueltaCodigo->setReadOnly(true);
    fpVueltaCodigo->setMaximumWidth(60);
    fpVueltaHora = Control<fpDateTime>("fpVueltaHora");
    fpVueltaHora->SetFormato(I::kFormatoHora);
    fpVueltaHora->setReadOnly(true);
    fpVueltaHora->setMaximumWidth(60);
    grdRecorrido = Control<vaSpread>("grdRecorrido");
    grdRecorrido->SetMaxRows(0);
    grdRecorrido->SetMaxCols(0);
    grdRecorrido->SetDisplayRowHeaders(false);
    fraDescuentos = Control<QGroupBox>("fraDescuentos", QStringLiteral("Descuentos"));
    grdDescuentos = Control<vaSpread>("grdDescuentos");
    grdDescuentos->SetMaxCols(4);
    grdDescuentos->SetMaxRows(0);
    // The title button exists for a folding generation only. Elsewhere lblDescuentos stays null,
    // and the tests on that pointer, in the layout, the connections and PlegarDescuentos, stand
    // for "the discounts fold".
    if (Generacion.DescuentosPlegables) {
        fraDescuentos->setTitle(QString());
        lblDescuentos = Control<QToolButton>("lblDescuentos", QStringLiteral("Descuentos"));
        lblDescuentos->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        lblDescuentos->setAutoRaise(true);
        // Folded, the panel is only as high as its grid: the route grid takes the rest.
        fraDescuentos->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }

    const bool actual = Generacion.CamposActuales;
    // Each inner list is one row: a caption, the field, then its buttons. The code and hour share
    // the first row through a nested strip.
    QList<QList<F::Elemento>> filas = {
        {lblEmpresa, F::Fila({txtEmpresa, F::Espacio(8), lblCodigo, txtCodigo, cmdMostrarAyuda, F::Espacio(8), lblHora,
                              fpHora, F::Estirar()}).Espaciado(4)},
        {"Recorrido", cmbRecorrido, cmdSeleccionarRecorrido},
        {"Plano de micro", cmbPlanoMicro, cmdSeleccionarPlanoMicro, cmdVerPlano},
        {"Calidad", cmbCalidad, cmdSeleccionarCalidad},
        {"Categoría servicio", cmbCalidadLegal, cmdSeleccionarCalidadLegal},
        {"Clase", cmbClasesServicios, cmdSeleccionarClasesServicios},
        {"Tipo de servicio", cmbServicioTipo, cmdSeleccionarServiciotipo},
        {"Provincia", cmbProvincia, cmdSeleccionarProvincia},
        {"Tipo serv. legal", cmbServiciosTLegal, cmdSeleccionServiciosTLegal},
        {"Empresa transportista", cmbEmpresaTransportista, cmdSeleccionarEmpresaTransportista},
        {"Línea", cmbLineas, cmdSeleccionarLineas},
        {"Pool", cmbPool, cmdSeleccionarPool},
        {"Grupo", cmbGruposServicios, cmSeleccionarGruposServicios},
        {"Plantilla reintegros", cmbPlantillas, cmdSeleccionarPlantilla, cmdConsultarPlantilla},
        {"Características", cmbInfoPlantillas, cmdSeleccionarInfoPlantillas, cmdConsultaInformacionPlantilla},
    };
    // The fare type row is added for the current generation alone. The combo exists in the others
    // too, so code that touches it needs no null check, but it has no place in the layout.
    if (actual)
        filas.append({"Tipo de tarifa", cmbTipoTarifa, cmdSeleccionarTarifarioTipo});
    filas.append({"Catering", cmbCatering});
    filas.append({F::Elemento("Se anuncia a").Alinea(Qt::AlignTop), txtComentario,
                  F::Control(cmdVerSeAnunciaA[0]).Alinea(Qt::AlignTop), F::Control(cmdVerSeAnunciaA[1]).Alinea(Qt::AlignTop)});
    const F::Elemento campos = F::Campos(filas).Espaciado(3);
    QList<QList<F::Elemento>> filasDatos = {{"Orden de salida", txtOrdenSalida, lblNroSalidaAuto, fpNumeroSalida}};
    if (actual) {
        filasDatos.append({"Código CNRT", fpCodigoCNRT, F::Control(chkCNRTListaPaxAutom).Ocupa(2)});
        filasDatos.append({"Id. Operador", F::Fila({txtIdOperador, cmdConsultarCabecera, F::Estirar()})});
    } else {
        // Without the passenger list box and the operator id, the button that consults the list's
        // heading moves beside the CNRT code, and the strip takes the three columns left in the
        // row.
        filasDatos.append({"Código CNRT", F::Fila({fpCodigoCNRT, cmdConsultarCabecera, F::Estirar()}).Ocupa(3)});
    }
    filasDatos.append({"Puntos adicionales", txtPuntosAPF, "Restringir tramos %", fpRestringirPorcentaje});
    filasDatos.append({"Vuelta", F::Fila({fpVueltaCodigo, fpVueltaHora, chkIda, F::Estirar()}).Ocupa(3)});
    const F::Elemento datos = F::Campos(filasDatos).Espaciado(3).EstiraColumna(1, 0);
    // Two halves of equal stretch: the fields on the left; on the right the route grid, the data
    // rows and the discounts, sharing spare height 3 to 2 between the two grids. The title button
    // goes above the discount grid only where it was created.
    F::Poner(fraModelo, F::Fila({
        F::Columna({campos, F::Estirar()}).Estira(1),
        F::Columna({F::Control(grdRecorrido).Estira(3), datos,
                    F::Marco(fraDescuentos, lblDescuentos ? F::Columna({lblDescuentos, grdDescuentos, F::Estirar()}).Margenes(4)
                                                          : F::Columna({grdDescuentos}).Margenes(4))
                        .Estira(2)})
            .Estira(1),
    }));

    // ---- "Planificación"
    chkPVAutomatica = Control<QCheckBox>("chkPVAutomatica", QStringLiteral("Puesta Venta Automática"));
    // The user cannot change this box here; it only shows its state.
    chkPVAutomatica->setEnabled(false);
    fraPactado = Control<QGroupBox>("fraPactado", QStringLiteral("Pactado"));
    HorasPactadas = Control<fpDoubleSingle>("HorasPactadas");
    KmsPactados = Control<fpDoubleSingle>("KmsPactados");
    // Short figures: their fields keep them beside their captions (a dialog over the editor leaves them in sight).
    for (fpDoubleSingle* d : {HorasPactadas, KmsPactados})
        d->setMaximumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("9,999,999.99")) + 24);
    fraBotonera = Control<QGroupBox>("fraBotonera", QStringLiteral("Opciones del modelo"));
    cmdButacasFijas = Control<QPushButton>("cmdButacasFijas", QStringLiteral("&Butacas Fijas"));
    cmdInhabilitarParadas = Control<QPushButton>("cmdInhabilitarParadas", QStringLiteral("Paradas Inhab"));
    cmdPersonalPreasignado = Control<QPushButton>("cmdPersonalPreasignado", QStringLiteral("Preasi&g Pers "));
    cmdComisionAgencias = Control<QPushButton>("cmdComisionAgencias", QStringLiteral("Com. x Serv. Ag."));
    cmdAgenciasTrafico = Control<QPushButton>("cmdAgenciasTrafico", QStringLiteral("&Ag de Tráfico"));
    cmdTopeReservas = Control<QPushButton>("cmdTopeReservas", QStringLiteral("Tope Reservas"));
    CmdTiposViandas = Control<QPushButton>("CmdTiposViandas", QStringLiteral("Tipos Viandas"));
    txtCantViandas = Control<QLineEdit>("txtCantViandas", QStringLiteral("0"));
    txtCantViandas->setReadOnly(true);
    txtCantViandas->setFocusPolicy(Qt::NoFocus);
    txtCantViandas->setMaximumWidth(40);
    txtCantViandas->setToolTip(QStringLiteral("Tipos de vianda vinculados a los tramos"));
    cmdAsignarVuelta = Control<QPushButton>("cmdAsignarVuelta", QStringLiteral("Asig Vuelta"));
    cmdPreVincular = Control<QPushButton>("cmdPreVincular", QStringLiteral("Pre-Vincular"));
    // The calendar's controls become children of this window, while Cal, which works on them, has
    // no parent and belongs to the unique_ptr. Cal therefore goes with this class's members,
    // before Qt deletes the controls.
    Calendario = ControlesCalendario::Crear(this);
    Cal = std::make_unique<CalendarioModelo>(Calendario);
    // The calendar is as wide as its week.
    vaSpread* g = Calendario.grdCalendario;
    // Seven day columns of 4.5, the row header (column 0), the scroll bar, the frame on both sides
    // and 4 pixels to spare. The scroll bar is counted even when it is not showing, so its
    // appearance does not cover Saturday.
    const int semana = 7 * g->PixelesDeAncho(4.5) + g->PixelesDeAncho(g->ColWidth(0)) +
                       g->verticalScrollBar()->sizeHint().width() + 2 * g->frameWidth() + 4;
    g->setFixedWidth(semana);
    Calendario.lblFecha->setFixedWidth(semana);
    F::Marco(fraPactado, F::Campos({{"Horas", F::Fila({HorasPactadas, F::Estirar()})},
                                    {"Kms", F::Fila({KmsPactados, F::Estirar()})}}));
    F::Marco(fraBotonera, F::Campos({
        {cmdButacasFijas, cmdInhabilitarParadas},
        {cmdPersonalPreasignado, cmdComisionAgencias},
        {cmdAgenciasTrafico, cmdTopeReservas},
        {cmdAsignarVuelta, cmdPreVincular},
        {F::Fila({F::Control(CmdTiposViandas).Estira(1), txtCantViandas}).Ocupa(2)},
    }).Espaciado(3).EstiraColumna(1, 0));
    F::Poner(fraPlanificacion, F::Fila({
        F::Columna({chkPVAutomatica, fraPactado, Calendario.fraPeriodo, Calendario.fraReferencias, F::Estirar()}).Estira(1),
        F::Columna({fraBotonera, F::Control(Calendario.fraSeleccionar).Estira(1)}).Estira(1),
        F::Columna({Calendario.lblFecha, F::Control(g).Estira(1)}),
    }));

    // ---- below the tabs
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdAlta = Control<QPushButton>("cmdAlta", QStringLiteral("&Aceptar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    F::Poner(this, F::Columna({
        F::Control(tabModelos).Estira(1),
        F::Botones({cmdHistorial}, {cmdCancelar, cmdAlta, cmdModificar}),
    }));

    // Both buttons run the same save; Design leaves only one of them visible, cmdAlta for a new
    // model and cmdModificar for a saved one.
    connect(cmdAlta, &QPushButton::clicked, this, &frmModelosABM4::GrabarModelo);
    connect(cmdModificar, &QPushButton::clicked, this, &frmModelosABM4::GrabarModelo);
    // When PuedeSalir refuses, nothing happens and the window stays. Otherwise the window is
    // hidden, not deleted, with Exito false.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (!PuedeSalir())
            return;
        Exito = false;
        hide();
    });
    // The model's data and its running days; how the calendar is shown and picked is none.
    VigilarCambios({fraModelo, fraPlanificacion});
    // These four lie inside the frames just put under watch, so they have to be taken out after
    // that call.
    NoSonCambios({Calendario.optVer[0], Calendario.optVer[1], Calendario.optPorDiaMes[0], Calendario.optPorDiaMes[1]});
    // Day marks live in the grid's cells, so the calendar reports them itself through its signal.
    connect(Cal.get(), &CalendarioModelo::Modificado, this, &frmModelosABM4::MarcarCambio);
    ConectarCampos();
    ConectarOpciones();
    // The older generations have none of these.
    if (!actual)
        for (QWidget* w : std::initializer_list<QWidget*>{cmbTipoTarifa, cmdSeleccionarTarifarioTipo, chkCNRTListaPaxAutom,
                                                         txtIdOperador, lblNroSalidaAuto, fpNumeroSalida, chkPVAutomatica,
                                                         cmdPreVincular})
            w->hide();
    if (lblDescuentos) {
        // The arrow is the state: up means unfolded, so a click then folds; down means folded, so
        // a click unfolds. No separate flag has to be kept in step.
        connect(lblDescuentos, &QToolButton::clicked, this,
                [this] { PlegarDescuentos(lblDescuentos->arrowType() == Qt::UpArrow); });
        // Starts folded, which also gives the arrow its first direction; the toggle above reads
        // it.
        PlegarDescuentos(true);
    }
    // Must be set before Design runs: MesesUnicos decides there when the grid gets its dates, and
    // ConsultaCalendario names the call the calendar makes when its view is switched.
    Cal->MesesUnicos = Generacion.Calendario == GeneracionModelo::Dias::PorMes;
    Cal->ConsultaCalendario = Generacion.ConsultaCalendario;
    resize(1120, 700);
}

// The child controls are deleted by the base class, after this class's members are gone.
// Disconnecting with this as receiver also cuts the lambdas connected with this as their context.
frmModelosABM4::~frmModelosABM4()
{
    // The controls outlive this part of the window: what they signal while they go reaches nothing.
    for (QObject* hijo : findChildren<QObject*>())
        hijo->disconnect(this);
}

// ---------------------------------------------------------------- properties

void frmModelosABM4::SetVueltaCodigo(const QString& codigo)
{
    // The code is kept as given, but only one that is more than blanks makes this a round trip: "
    // " leaves IdaVuelta false. The field on the window is not touched; Design fills it later from
    // m_vueltaCodigo.
    m_vueltaCodigo = codigo;
    IdaVuelta = !codigo.trimmed().isEmpty();
}

// The read-only field is the store: there is no member beside it, so what the window shows and
// what the caller reads cannot differ.
QString frmModelosABM4::CantidadViandas() const { return txtCantViandas->text(); }

void frmModelosABM4::SetCantidadViandas(const QString& cantidad) { txtCantViandas->setText(cantidad); }

void frmModelosABM4::HabilitarModificarRecorrido()
{
    // Both conditions are needed: a model tied to a return keeps its route even for a user with
    // the permission. It reads IdaVuelta, so SetVueltaCodigo has to come first.
    const bool habilitar = PermisoModificarRecorrido && !IdaVuelta;
    cmbRecorrido->setEnabled(habilitar);
    cmdSeleccionarRecorrido->setEnabled(habilitar);
}

// Sets the grid's height, the arrow and the tip together, and locks the period and the agreed
// figures while unfolded. Does nothing for a generation whose discounts do not fold.
void frmModelosABM4::PlegarDescuentos(bool plegar)
{
    if (!lblDescuentos)
        return;
    // The heights are in twips, 1440 to the inch: at 96 dots per inch 765 gives 51 pixels and 2055
    // gives 137.
    grdDescuentos->setFixedHeight(FuncionesVarias::TwipsAPixeles(plegar ? 765 : 2055, this, Qt::Vertical));
    lblDescuentos->setArrowType(plegar ? Qt::DownArrow : Qt::UpArrow);
    lblDescuentos->setToolTip(plegar ? QStringLiteral("Expandir") : QStringLiteral("Colapsar"));
    Calendario.fraPeriodo->setEnabled(plegar);
    fraPactado->setEnabled(plegar);
}

// ---------------------------------------------------------------- load and design

bool frmModelosABM4::Form_Load()
{
    // The standard text field: "~" and "'" are not typed (the change handler drops them).
    NEEDED1::FondoDeVentana(txtComentario);
    // Prepares fields once the controls exist: date and decimal formats first, then the range of
    // the percentage, so that the general decimal setup cannot come after the range and replace
    // it.
    FuncionesVarias::ConfigurarFecha(Calendario.txtDesde);
    FuncionesVarias::ConfigurarFecha(Calendario.txtHasta);
    for (fpDoubleSingle* d : {HorasPactadas, KmsPactados, fpRestringirPorcentaje})
        NEEDED1::ConfigurarDecimal(d);
    // A percentage: a typed value past its bounds cannot leave the field.
    fpRestringirPorcentaje->SetRango(0, 100);
    // The window opens on "Modelo" with the announcement field contracted.
    tabModelos->setCurrentIndex(0);
    ExpandirSeAnunciaA(false);
    return true;
}

void frmModelosABM4::CargarListaTiposServicio()
{
    // Filled before the design procedure runs, so outside the block in which Design silences the
    // combos; it needs a blocker of its own.
    const QSignalBlocker silencio(cmbServicioTipo);
    cmbServicioTipo->clear();
    // The first letter decides: "M Municipal" is left out for the older generations, and the other
    // three are offered by all of them.
    for (const char* item : {"P Provincial", "N Nacional", "I Internacional", "M Municipal"})
        if (Generacion.CamposActuales || item[0] != 'M')
            cmbServicioTipo->addItem(QString::fromLatin1(item));
    // Leaves the field without a choice, since adding to an empty combo selects the first item.
    cmbServicioTipo->setCurrentIndex(-1);
}

// Runs after the loading, because the number of rows and columns is only known then. A width of 0
// is skipped: generation 3, with 3.5, 0, 7.5 and 3, sets columns 1, 3 and 4 and leaves column 2 as
// it was loaded.
void frmModelosABM4::ConfigurarGrillaDescuentos()
{
    vaSpread* g = grdDescuentos;
    for (int col = 1; col <= std::min(4, g->MaxCols()); ++col)
        if (const double ancho = Generacion.AnchosDescuentos[size_t(col - 1)]; ancho > 0)
            g->SetColWidth(col, ancho);
    // Column 4 is opened for editing. Without rows there is no range to unlock, as it would run
    // from row 1 to row 0.
    if (g->MaxCols() >= 4 && g->MaxRows() > 0)
        g->Celdas(4, 1, 4, g->MaxRows()).SetLock(false);
    g->SetOperationMode(ModoOperacion::Normal);
}

void frmModelosABM4::ConfigurarGrillaCalendario() { Cal->ConfigurarGrillaCalendario(); }

// Fills the window for a new model (TipoOperacion 0) or a saved one. One call of the design
// procedure answers with several result sets, read strictly in order: the lists first, then the
// set or sets of the branch taken. The caller's properties, such as the company, the code and the
// permissions, have to be set before. Returns false only when Cargar fails, before any flag has
// been raised.
bool frmModelosABM4::Design()
{
    namespace I = frmModelosABM4Interno;
    if (!Cargar())
        return false;
    ClsAplicacion* app = Aplicacion();
    // Read once, so that the dates set in this method agree even if midnight passes meanwhile.
    const QDate hoy = RelojSistema::Hoy();
    // The loading flags of window and calendar go up before the first field is written, and the
    // grid's drawing and marking are switched off. There is no return between here and the end,
    // where TerminarDiseno and the last assignment put them back.
    Cargando = true;
    Cal->Cargando = true;
    Cal->RedibujoHabilitado = false;
    Cal->MarcasHabilitadas = false;
    // The calendar keeps its own company, code and operation; its loaders below depend on them.
    Cal->Empresa = Empresa;
    Cal->Codigo = Codigo;
    Cal->TipoOperacion = TipoOperacion;

    // Generation 2 has UsaTitulo false and keeps its own caption even when the caller gives one.
    if (!Titulo.isEmpty() && Generacion.UsaTitulo)
        setWindowTitle(Titulo);
    txtEmpresa->setText(Empresa);
    FechaInicio = hoy;
    Calendario.txtDesde->SetFecha(hoy);
    Calendario.optVer[1]->setEnabled(TipoOperacion != 0);
    CmdTiposViandas->setEnabled(PermisoItemVianda);
    // The period of a new model cannot start or end before today; the upper limits stay as they
    // were. A saved model gets no such floor, since its period may have begun earlier.
    if (TipoOperacion == 0) {
        cmdHistorial->hide();
        Calendario.txtDesde->SetRango(hoy, Calendario.txtDesde->Maximo());
        Calendario.txtHasta->SetRango(hoy, Calendario.txtHasta->Maximo());
    }
    fpVueltaHora->setVisible(!VueltaHora.trimmed().isEmpty());
    fpVueltaHora->SetValue(VueltaHora.trimmed());
    // The oldest generation shows a year from today whatever the model.
    const bool mesesUnicos = Cal->MesesUnicos;
    // From today to 365 days on, both included: 366 dates. This grid does not wait for the model's
    // end date, so the later calls that build it are skipped in this mode.
    if (mesesUnicos)
        Cal->ArmarCalendario(hoy, hoy.addDays(365));
    CargarListaTiposServicio();
    {
        // The braces bound the silence: the combos get their signals back as soon as the lists are
        // loaded, before the model's data row is assigned.
        const auto silencio = I::Silenciar(this);
        // The last argument is the reverse of TipoOperacion: a new model, 0, sends "1" and a saved
        // one, 1, sends "0". The sets that follow the lists stay pending and are read below.
        app->CargarControlesMR(this,
                               Llamada(Generacion.Diseno)
                                   .Texto(Empresa)
                                   .Texto(Codigo)
                                   .Texto(TipoOperacion == 0 ? QStringLiteral("1") : QStringLiteral("0")),
                               false);
    }

    // A new model has one more set to read, with the departure order to propose and, for the
    // current generation, whether the order number is automatic. If the set is missing or empty
    // the fields stay as they are.
    if (TipoOperacion == 0) {
        if (app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
            txtOrdenSalida->setText(app->Campo(QStringLiteral("txtOrdenSalida")));
            if (Generacion.CamposActuales)
                UsaNroOrdenAutomatico = app->Campo(QStringLiteral("OrdenSalidaAuto")).trimmed() == QLatin1String("1");
        }
        // The call in the condition is what moves on, so the empty loop uses up the remaining sets
        // before the calendar loads its holidays.
        while (app->HayMasResultados()) {
        }
        // To the end of next year: opened on 15 March 2024, the grid would run to 31 December
        // 2025, well past the six months proposed next.
        if (!mesesUnicos)
            Cal->ArmarCalendario(hoy, QDate(hoy.year() + 1, 12, 31));
        // Six calendar months, not a number of days: from 31 August, QDate gives the last day of
        // February. The period is painted after this, as it depends on the end date.
        Calendario.txtHasta->SetFecha(FechaInicio.addMonths(6));
        Cal->PintarVigencia();
        // The oldest calendar shows the holidays of a saved model only.
        if (!mesesUnicos)
            Cal->CargarFeriados();
        for (QPushButton* b : {cmdButacasFijas, cmdTopeReservas, cmdInhabilitarParadas, cmdAgenciasTrafico,
                               cmdPersonalPreasignado, cmdAsignarVuelta, cmdPreVincular})
            b->setEnabled(false);
        cmdModificar->hide();
        cmdAlta->show();
        CmdTiposViandas->setEnabled(false);
        // The same text a saved model shows when its value is empty.
        txtPuntosAPF->setText(QStringLiteral("0"));
        if (Generacion.CamposActuales)
            FuncionesVarias::ComboSeleccionarPrimero(cmbTipoTarifa);
    } else {
        cmdHistorial->show();
        // The data row and the calendar come first. CalcularEstadoTodo looks at the marks, and the
        // original values are copied from the fields, so both have to wait for this load.
        CargarModelo();
        CargarGrillaRecorrido();
        Cal->CalcularEstadoTodo();
        // The texts as loaded, kept to tell later whether the user changed them. Taken any earlier
        // they would be those of an empty window.
        CalidadOriginal = cmbCalidad->currentText();
        CalidadLegalOriginal = cmbCalidadLegal->currentText();
        RecorridoOriginal = cmbRecorrido->currentText();
        PlanoOriginal = cmbPlanoMicro->currentText();
        // One call gives both the current quality and its original, so they start out equal.
        CalidadDistribucionOriginal = CalidadDistribucion = CalidadDelPlano();
        // The code identifies a saved model, so it is fixed; the hour is locked too once the model
        // has a service.
        txtCodigo->setEnabled(false);
        fpHora->setEnabled(!TieneServicio);
        cmdInhabilitarParadas->setEnabled(PermisoInhabilitarParadas);
        cmdAgenciasTrafico->setEnabled(PermisoAgenciasTrafico);
        cmdAsignarVuelta->setEnabled(PermisoAsignarVuelta);
        cmdPreVincular->setEnabled(PermisoPreVincularModelo);
        cmdPersonalPreasignado->setEnabled(PermisoPersonalPreasignado);
        cmdMostrarAyuda->hide();
        cmdButacasFijas->setEnabled(true);
        cmdModificar->show();
        cmdAlta->hide();
        cmdTopeReservas->setEnabled(true);
        HabilitarProvincia();
        Cal->PintarVigencia();
        fpVueltaCodigo->setText(m_vueltaCodigo);
        HabilitarModificarRecorrido();
        if (Ida)
            chkIda->setChecked(true);
        // True only when both the seat map's quality and the model's are blank; either one is
        // enough to go on.
        const bool sinCalidades = CalidadDistribucionOriginal.trimmed().isEmpty() && CalidadOriginal.trimmed().isEmpty();
        // The condition covers the whole "or": no route, or no quality at all, gives false;
        // otherwise the permission decides. With a route chosen, a blank map quality and a model
        // quality, the result is PermisoItemVianda.
        CmdTiposViandas->setEnabled(cmbRecorrido->currentText().trimmed().isEmpty() || sinCalidades ? false
                                                                                                    : PermisoItemVianda);
    }

    // Forced off for the older generations, whatever the property held, so the two controls hidden
    // by the constructor are not shown again below.
    if (!Generacion.CamposActuales)
        UsaNroOrdenAutomatico = false;
    fpNumeroSalida->setVisible(UsaNroOrdenAutomatico);
    lblNroSalidaAuto->setVisible(UsaNroOrdenAutomatico);
    cmdTopeReservas->setEnabled(PermisoTopeReservas);
    cmbClasesServicios->setEnabled(PermisoModificarClase);
    cmdSeleccionarClasesServicios->setEnabled(PermisoModificarClase);
    // The grids are configured after the loads, which bring their columns and rows.
    ConfigurarGrillaDescuentos();
    ConfigurarGrillaCalendario();
    FuncionesVarias::ComboSeleccionarClasePredeterminada(cmbClasesServicios, Empresa);
    // Ends the calendar's own loading state first; the window's flag falls last, so what is set up
    // to here still counts as loading.
    Cal->TerminarDiseno();
    Cargando = false;
    return true;
}

// Reads the rest of the design procedure's answer, so it works only while that statement is in
// progress. The data row comes first, as its end date sizes the grid that the calendar's sets then
// mark. Whatever remains is passed over, leaving no set pending.
void frmModelosABM4::CargarModelo()
{
    CargarDatosModelo();
    Cal->CargarCalendarioModelo(true);
    ClsAplicacion* app = Aplicacion();
    while (app->HayMasResultados()) {
    }
}

void frmModelosABM4::CargarDatosModelo()
{
    // With no further set it returns silently; with a set but no row it tells the user. Either way
    // the fields are left as they were.
    ClsAplicacion* app = Aplicacion();
    if (!app->HayMasResultados())
        return;
    if (!app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No existen datos del modelo"));
        return;
    }
    // Taken from the row before AsignarDatos fills the controls; the format and the trimmed hour
    // are then put over what that left in the field.
    const QString hora = app->Campo(QStringLiteral("fpHora"));
    // Starts true because an empty text never reaches toInt and counts as 0. "12" gives 12; "3a"
    // makes toInt return 0 and clear the flag, so the user is told and 0 is shown.
    bool numero = true;
    const QString textoPuntos = app->Campo(QStringLiteral("txtPuntosAPF")).trimmed();
    const int puntos = textoPuntos.isEmpty() ? 0 : textoPuntos.toInt(&numero);
    if (!numero)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Los puntos adicionales del modelo (") + textoPuntos
                                        + QStringLiteral(") no son un número: se muestran en 0"));
    app->AsignarDatos(this);
    fpHora->SetFormato(frmModelosABM4Interno::kFormatoHora);
    fpHora->SetValue(hora.trimmed());
    // A code, not an amount: no thousands separator.
    fpCodigoCNRT->SetMiles(false);
    // Written after AsignarDatos, so that the checked number is what stays in the field and not
    // the raw text.
    txtPuntosAPF->setText(QString::number(puntos));
    // Needs the end date just assigned. The grid starts today even when the period began earlier;
    // the marks of days before that are kept by the calendar, not shown.
    if (!Cal->MesesUnicos)
        Cal->ArmarCalendario(RelojSistema::Hoy(), Calendario.txtHasta->Fecha());
}

// An empty code is not looked up. When the procedure's output parameter is "1" the code is taken:
// the user is told, the field is emptied and gets the focus back. Any other answer lets the code
// stand.
void frmModelosABM4::VerificarCodigoExistente()
{
    const QString codigo = txtCodigo->text();
    if (codigo.isEmpty())
        return;
    ClsAplicacion* app = Aplicacion();
    app->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Modelos_Existe")).Texto(Empresa).Texto(codigo));
    if (app->SQLParamOut() != QLatin1String("1"))
        return;
    Plataforma::MsgBox(QStringLiteral("Ya Existe el Codigo ") + codigo, vb::vbCritical, QStringLiteral("Atención"));
    txtCodigo->clear();
    txtCodigo->setFocus();
}

ZOLM_VENTANA(frmModelosABM4)

#include "moc_frmModelosABM4.cpp"
