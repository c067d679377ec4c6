// The model editor's window, its properties and its loading: the design
// procedure's lists and switches, an existing model's data row and calendar.
#include "frmModelosABM4.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "planning/ImagenesPlanificacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmModelosABM4Interno {

const QString kFormatoHora = QStringLiteral("HH:mm");

QPushButton* Selector(QPushButton* boton)
{
    boton->setIcon(ImagenesPlanificacion::Selector());
    boton->setFixedWidth(26);
    boton->setFocusPolicy(Qt::TabFocus);
    return boton;
}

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
    std::vector<std::unique_ptr<QSignalBlocker>> silencio;
    for (CuadroCombo* c : ventana->findChildren<CuadroCombo*>())
        silencio.push_back(std::make_unique<QSignalBlocker>(c));
    return silencio;
}

} // namespace frmModelosABM4Interno
} // namespace

frmModelosABM4::frmModelosABM4(QWidget* padre)
    : Ventana(padre, QStringLiteral("ABM de Modelos(nuevo)"))
{
    namespace I = frmModelosABM4Interno;
    // The board hands its rights over: the editor has none of its own.
    Opciones.AplicarPermisos = false;
    Opciones.Escape = TeclaEscape::Nada;

    tabModelos = Control<QTabWidget>("tabModelos");
    fraModelo = Control<QWidget>("fraModelo");
    fraPlanificacion = Control<QWidget>("fraPlanificacion");
    tabModelos->addTab(fraModelo, QStringLiteral("Modelo"));
    tabModelos->addTab(fraPlanificacion, QStringLiteral("Planificación"));

    // ---- "Modelo"
    auto etiqueta = [this](const QString& texto) {
        auto* e = new QLabel(texto, this);
        return e;
    };
    auto combo = [this](const char* nombre, const QString& ayuda = QString()) {
        auto* c = Control<CuadroCombo>(nombre);
        c->setMinimumContentsLength(26);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (!ayuda.isEmpty())
            c->setToolTip(ayuda);
        return c;
    };
    lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("Empresa"));
    txtEmpresa = Control<fpText>("txtEmpresa");
    txtEmpresa->setReadOnly(true);
    txtEmpresa->setFocusPolicy(Qt::NoFocus);
    lblCodigo = Control<QLabel>("lblCodigo", QStringLiteral("&Código"));
    txtCodigo = Control<fpText>("txtCodigo");
    txtCodigo->setMaxLength(4);
    txtCodigo->SetMayusculas(true);
    txtCodigo->SetCaracteresRechazados(QStringLiteral("~' "));
    lblCodigo->setBuddy(txtCodigo);
    cmdMostrarAyuda = I::Consulta(Control<QPushButton>("cmdMostrarAyuda"), QStringLiteral("Códigos Ingresados"));
    lblHora = Control<QLabel>("lblHora", QStringLiteral("&Hora"));
    fpHora = Control<fpDateTime>("fpHora");
    fpHora->SetFormato(I::kFormatoHora);
    lblHora->setBuddy(fpHora);

    cmbRecorrido = combo("cmbRecorrido", QStringLiteral("CTRL-S para la selección de recorrido"));
    cmdSeleccionarRecorrido = I::Selector(Control<QPushButton>("cmdSeleccionarRecorrido"));
    cmbPlanoMicro = combo("cmbPlanoMicro", QStringLiteral("CTRL-S para la selección de plano de micro"));
    cmdSeleccionarPlanoMicro = I::Selector(Control<QPushButton>("cmdSeleccionarPlanoMicro"));
    cmdVerPlano = I::Consulta(Control<QPushButton>("cmdVerPlano"), QStringLiteral("Consultar plano de micro"));
    cmbCalidad = combo("cmbCalidad", QStringLiteral("CTRL-S para la selección de calidades"));
    cmdSeleccionarCalidad = I::Selector(Control<QPushButton>("cmdSeleccionarCalidad"));
    cmbCalidadLegal = combo("cmbCalidadLegal", QStringLiteral("CTRL-S para la selección de categoría servicio"));
    cmdSeleccionarCalidadLegal = I::Selector(Control<QPushButton>("cmdSeleccionarCalidadLegal"));
    cmbClasesServicios = combo("cmbClasesServicios", QStringLiteral("CTRL-S para la selección de características de servicios"));
    cmdSeleccionarClasesServicios = I::Selector(Control<QPushButton>("cmdSeleccionarClasesServicios"));
    cmbServicioTipo = combo("cmbServicioTipo", QStringLiteral("CTRL-S para la selección de tipo de servicio"));
    cmdSeleccionarServiciotipo = I::Selector(Control<QPushButton>("cmdSeleccionarServiciotipo"));
    cmbProvincia = combo("cmbProvincia", QStringLiteral("CTRL-S para la selección de provincia"));
    cmdSeleccionarProvincia = I::Selector(Control<QPushButton>("cmdSeleccionarProvincia"));
    cmbServiciosTLegal = combo("cmbServiciosTLegal", QStringLiteral("CTRL-S para la selección de tipo servicio legal"));
    cmdSeleccionServiciosTLegal = I::Selector(Control<QPushButton>("cmdSeleccionServiciosTLegal"));
    cmbEmpresaTransportista = combo("cmbEmpresaTransportista", QStringLiteral("CTRL-S para la selección de empresa transportista"));
    cmdSeleccionarEmpresaTransportista = I::Selector(Control<QPushButton>("cmdSeleccionarEmpresaTransportista"));
    cmbLineas = combo("cmbLineas", QStringLiteral("CTRL-S para la selección de linea"));
    cmdSeleccionarLineas = I::Selector(Control<QPushButton>("cmdSeleccionarLineas"));
    cmbPool = combo("cmbPool", QStringLiteral("CTRL-S para la selección de pool"));
    cmdSeleccionarPool = I::Selector(Control<QPushButton>("cmdSeleccionarPool"));
    cmbGruposServicios = combo("cmbGruposServicios", QStringLiteral("CTRL-S para la selección de características de servicios"));
    cmSeleccionarGruposServicios = I::Selector(Control<QPushButton>("cmSeleccionarGruposServicios"));
    cmbPlantillas = combo("cmbPlantillas", QStringLiteral("CTRL-S para la selección de planilla de reintegros"));
    cmdSeleccionarPlantilla = I::Selector(Control<QPushButton>("cmdSeleccionarPlantilla"));
    cmdConsultarPlantilla = I::Consulta(Control<QPushButton>("cmdConsultarPlantilla"), QStringLiteral("Consultar planilla de reitegros"));
    cmbInfoPlantillas = combo("cmbInfoPlantillas", QStringLiteral("CTRL-S para la selección de características de servicios"));
    cmdSeleccionarInfoPlantillas = I::Selector(Control<QPushButton>("cmdSeleccionarInfoPlantillas"));
    cmdConsultaInformacionPlantilla = I::Consulta(Control<QPushButton>("cmdConsultaInformacionPlantilla"),
                                                  QStringLiteral("Consultar características del servicio"));
    cmbTipoTarifa = combo("cmbTipoTarifa");
    cmdSeleccionarTarifarioTipo = I::Selector(Control<QPushButton>("cmdSeleccionarTarifarioTipo"));
    cmbCatering = combo("cmbCatering");
    for (const char* item : {"1 - Sin Catering", "2 - Refrigerio", "3 - Almuerzo/Cena", "4 - Otro"})
        cmbCatering->addItem(QString::fromUtf8(item));
    cmbCatering->setCurrentIndex(-1);

    txtComentario = Control<QPlainTextEdit>("txtComentario");
    txtComentario->setTabChangesFocus(true);
    cmdVerSeAnunciaA[0] = Control<QPushButton>("cmdVerSeAnunciaA", QStringLiteral("+"));
    cmdVerSeAnunciaA[0]->setToolTip(QStringLiteral("Expandir 'Se anuncia a'"));
    cmdVerSeAnunciaA[1] = Control<QPushButton>("cmdVerSeAnunciaA", QStringLiteral("-"));
    cmdVerSeAnunciaA[1]->setToolTip(QStringLiteral("Contraer 'Se anuncia a'"));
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
    {
        auto* capa = new QVBoxLayout(fraDescuentos);
        capa->setContentsMargins(4, 4, 4, 4);
        capa->addWidget(grdDescuentos);
    }

    {
        auto* campos = new QGridLayout;
        campos->setHorizontalSpacing(6);
        campos->setVerticalSpacing(3);
        int f = 0;
        auto fila = [&](const QString& texto, QWidget* control, std::initializer_list<QWidget*> botones = {}) {
            campos->addWidget(etiqueta(texto), f, 0);
            auto* linea = new QHBoxLayout;
            linea->setSpacing(2);
            linea->addWidget(control, 1);
            for (QWidget* b : botones)
                linea->addWidget(b);
            campos->addLayout(linea, f, 1);
            ++f;
        };
        {
            auto* linea = new QHBoxLayout;
            linea->setSpacing(4);
            linea->addWidget(txtEmpresa);
            linea->addSpacing(8);
            linea->addWidget(lblCodigo);
            linea->addWidget(txtCodigo);
            linea->addWidget(cmdMostrarAyuda);
            linea->addSpacing(8);
            linea->addWidget(lblHora);
            linea->addWidget(fpHora);
            linea->addStretch(1);
            txtEmpresa->setMaximumWidth(60);
            txtCodigo->setMaximumWidth(60);
            fpHora->setMaximumWidth(60);
            campos->addWidget(lblEmpresa, f, 0);
            campos->addLayout(linea, f, 1);
            ++f;
        }
        fila(QStringLiteral("Recorrido"), cmbRecorrido, {cmdSeleccionarRecorrido});
        fila(QStringLiteral("Plano de micro"), cmbPlanoMicro, {cmdSeleccionarPlanoMicro, cmdVerPlano});
        fila(QStringLiteral("Calidad"), cmbCalidad, {cmdSeleccionarCalidad});
        fila(QStringLiteral("Categoría servicio"), cmbCalidadLegal, {cmdSeleccionarCalidadLegal});
        fila(QStringLiteral("Clase"), cmbClasesServicios, {cmdSeleccionarClasesServicios});
        fila(QStringLiteral("Tipo de servicio"), cmbServicioTipo, {cmdSeleccionarServiciotipo});
        fila(QStringLiteral("Provincia"), cmbProvincia, {cmdSeleccionarProvincia});
        fila(QStringLiteral("Tipo serv. legal"), cmbServiciosTLegal, {cmdSeleccionServiciosTLegal});
        fila(QStringLiteral("Empresa transportista"), cmbEmpresaTransportista, {cmdSeleccionarEmpresaTransportista});
        fila(QStringLiteral("Línea"), cmbLineas, {cmdSeleccionarLineas});
        fila(QStringLiteral("Pool"), cmbPool, {cmdSeleccionarPool});
        fila(QStringLiteral("Grupo"), cmbGruposServicios, {cmSeleccionarGruposServicios});
        fila(QStringLiteral("Plantilla reintegros"), cmbPlantillas, {cmdSeleccionarPlantilla, cmdConsultarPlantilla});
        fila(QStringLiteral("Características"), cmbInfoPlantillas, {cmdSeleccionarInfoPlantillas, cmdConsultaInformacionPlantilla});
        fila(QStringLiteral("Tipo de tarifa"), cmbTipoTarifa, {cmdSeleccionarTarifarioTipo});
        fila(QStringLiteral("Catering"), cmbCatering);
        {
            auto* linea = new QHBoxLayout;
            linea->setSpacing(2);
            linea->addWidget(txtComentario, 1, Qt::AlignTop);
            linea->addWidget(cmdVerSeAnunciaA[0], 0, Qt::AlignTop);
            linea->addWidget(cmdVerSeAnunciaA[1], 0, Qt::AlignTop);
            campos->addWidget(etiqueta(QStringLiteral("Se anuncia a")), f, 0, Qt::AlignTop);
            campos->addLayout(linea, f, 1);
            ++f;
        }
        campos->setRowStretch(f, 1);

        auto* datos = new QGridLayout;
        datos->setHorizontalSpacing(6);
        datos->setVerticalSpacing(3);
        datos->addWidget(etiqueta(QStringLiteral("Orden de salida")), 0, 0);
        datos->addWidget(txtOrdenSalida, 0, 1);
        datos->addWidget(lblNroSalidaAuto, 0, 2);
        datos->addWidget(fpNumeroSalida, 0, 3);
        datos->addWidget(etiqueta(QStringLiteral("Código CNRT")), 1, 0);
        datos->addWidget(fpCodigoCNRT, 1, 1);
        datos->addWidget(chkCNRTListaPaxAutom, 1, 2, 1, 2);
        datos->addWidget(etiqueta(QStringLiteral("Id. Operador")), 2, 0);
        {
            auto* linea = new QHBoxLayout;
            linea->addWidget(txtIdOperador);
            linea->addWidget(cmdConsultarCabecera);
            linea->addStretch(1);
            datos->addLayout(linea, 2, 1);
        }
        datos->addWidget(etiqueta(QStringLiteral("Puntos adicionales")), 3, 0);
        datos->addWidget(txtPuntosAPF, 3, 1);
        datos->addWidget(etiqueta(QStringLiteral("Restringir tramos %")), 3, 2);
        datos->addWidget(fpRestringirPorcentaje, 3, 3);
        datos->addWidget(etiqueta(QStringLiteral("Vuelta")), 4, 0);
        {
            auto* linea = new QHBoxLayout;
            linea->addWidget(fpVueltaCodigo);
            linea->addWidget(fpVueltaHora);
            linea->addWidget(chkIda);
            linea->addStretch(1);
            datos->addLayout(linea, 4, 1, 1, 3);
        }

        auto* derecha = new QVBoxLayout;
        derecha->addWidget(grdRecorrido, 3);
        derecha->addLayout(datos);
        derecha->addWidget(fraDescuentos, 2);

        auto* capa = new QHBoxLayout(fraModelo);
        capa->addLayout(campos, 1);
        capa->addLayout(derecha, 1);
    }

    // ---- "Planificación"
    chkPVAutomatica = Control<QCheckBox>("chkPVAutomatica", QStringLiteral("Puesta Venta Automática"));
    chkPVAutomatica->setEnabled(false);
    fraPactado = Control<QGroupBox>("fraPactado", QStringLiteral("Pactado"));
    HorasPactadas = Control<fpDoubleSingle>("HorasPactadas");
    KmsPactados = Control<fpDoubleSingle>("KmsPactados");
    {
        auto* capa = new QGridLayout(fraPactado);
        capa->addWidget(etiqueta(QStringLiteral("Horas")), 0, 0);
        capa->addWidget(HorasPactadas, 0, 1);
        capa->addWidget(etiqueta(QStringLiteral("Kms")), 1, 0);
        capa->addWidget(KmsPactados, 1, 1);
    }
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
    {
        auto* capa = new QGridLayout(fraBotonera);
        capa->setSpacing(3);
        capa->addWidget(cmdButacasFijas, 0, 0);
        capa->addWidget(cmdInhabilitarParadas, 0, 1);
        capa->addWidget(cmdPersonalPreasignado, 1, 0);
        capa->addWidget(cmdComisionAgencias, 1, 1);
        capa->addWidget(cmdAgenciasTrafico, 2, 0);
        capa->addWidget(cmdTopeReservas, 2, 1);
        capa->addWidget(cmdAsignarVuelta, 3, 0);
        capa->addWidget(cmdPreVincular, 3, 1);
        auto* viandas = new QHBoxLayout;
        viandas->addWidget(CmdTiposViandas, 1);
        viandas->addWidget(txtCantViandas);
        capa->addLayout(viandas, 4, 0, 1, 2);
    }
    Calendario = ControlesCalendario::Crear(this);
    Cal = std::make_unique<CalendarioModelo>(Calendario);
    {
        auto* izquierda = new QVBoxLayout;
        izquierda->addWidget(chkPVAutomatica);
        izquierda->addWidget(fraPactado);
        izquierda->addWidget(Calendario.fraPeriodo);
        izquierda->addWidget(Calendario.fraReferencias);
        izquierda->addStretch(1);
        auto* centro = new QVBoxLayout;
        centro->addWidget(fraBotonera);
        centro->addWidget(Calendario.fraSeleccionar, 1);
        auto* derecha = new QVBoxLayout;
        derecha->addWidget(Calendario.lblFecha);
        derecha->addWidget(Calendario.grdCalendario, 1);
        // The calendar is as wide as its week.
        vaSpread* g = Calendario.grdCalendario;
        const int semana = 7 * g->PixelesDeAncho(4.5) + g->verticalScrollBar()->sizeHint().width() + 2 * g->frameWidth() + 4;
        g->setFixedWidth(semana);
        Calendario.lblFecha->setFixedWidth(semana);
        auto* capa = new QHBoxLayout(fraPlanificacion);
        capa->addLayout(izquierda, 1);
        capa->addLayout(centro, 1);
        capa->addLayout(derecha);
    }

    // ---- below the tabs
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdAlta = Control<QPushButton>("cmdAlta", QStringLiteral("&Aceptar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    {
        auto* botones = new QHBoxLayout;
        botones->addWidget(cmdHistorial);
        botones->addStretch(1);
        botones->addWidget(cmdCancelar);
        botones->addWidget(cmdAlta);
        botones->addWidget(cmdModificar);
        auto* capa = new QVBoxLayout(this);
        capa->addWidget(tabModelos, 1);
        capa->addLayout(botones);
    }

    connect(cmdAlta, &QPushButton::clicked, this, &frmModelosABM4::GrabarModelo);
    connect(cmdModificar, &QPushButton::clicked, this, &frmModelosABM4::GrabarModelo);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Exito = false;
        hide();
    });
    ConectarCampos();
    ConectarOpciones();
    resize(1120, 700);
}

frmModelosABM4::~frmModelosABM4()
{
    // The controls outlive this part of the window: what they signal while they go reaches nothing.
    for (QObject* hijo : findChildren<QObject*>())
        hijo->disconnect(this);
}

// ---------------------------------------------------------------- properties

void frmModelosABM4::SetVueltaCodigo(const QString& codigo)
{
    m_vueltaCodigo = codigo;
    IdaVuelta = !codigo.trimmed().isEmpty();
}

QString frmModelosABM4::CantidadViandas() const { return txtCantViandas->text(); }

void frmModelosABM4::SetCantidadViandas(const QString& cantidad) { txtCantViandas->setText(cantidad); }

void frmModelosABM4::HabilitarModificarRecorrido()
{
    const bool habilitar = PermisoModificarRecorrido && !IdaVuelta;
    cmbRecorrido->setEnabled(habilitar);
    cmdSeleccionarRecorrido->setEnabled(habilitar);
}

// ---------------------------------------------------------------- load and design

bool frmModelosABM4::Form_Load()
{
    // The standard text field: "~" and "'" are not typed (the change handler drops them).
    NEEDED1::FondoDeVentana(txtComentario);
    FuncionesVarias::ConfigurarFecha(Calendario.txtDesde);
    FuncionesVarias::ConfigurarFecha(Calendario.txtHasta);
    for (fpDoubleSingle* d : {HorasPactadas, KmsPactados, fpRestringirPorcentaje})
        NEEDED1::ConfigurarDecimal(d);
    tabModelos->setCurrentIndex(0);
    ExpandirSeAnunciaA(false);
    return true;
}

void frmModelosABM4::CargarListaTiposServicio()
{
    const QSignalBlocker silencio(cmbServicioTipo);
    cmbServicioTipo->clear();
    for (const char* item : {"P Provincial", "N Nacional", "I Internacional", "M Municipal"})
        cmbServicioTipo->addItem(QString::fromLatin1(item));
    cmbServicioTipo->setCurrentIndex(-1);
}

void frmModelosABM4::ConfigurarGrillaDescuentos()
{
    vaSpread* g = grdDescuentos;
    const double anchos[] = {4.5, 21, 9, 3.5};
    for (int col = 1; col <= std::min(4, g->MaxCols()); ++col)
        g->SetColWidth(col, anchos[col - 1]);
    if (g->MaxCols() >= 4 && g->MaxRows() > 0)
        g->Celdas(4, 1, 4, g->MaxRows()).SetLock(false);
    g->SetOperationMode(ModoOperacion::Normal);
}

void frmModelosABM4::ConfigurarGrillaCalendario() { Cal->ConfigurarGrillaCalendario(); }

bool frmModelosABM4::Design()
{
    namespace I = frmModelosABM4Interno;
    if (!Cargar())
        return false;
    ClsAplicacion* app = NEEDED1::Aplicacion;
    const QDate hoy = RelojSistema::Hoy();
    Cargando = true;
    Cal->Cargando = true;
    Cal->RedibujoHabilitado = false;
    Cal->MarcasHabilitadas = false;
    Cal->Empresa = Empresa;
    Cal->Codigo = Codigo;
    Cal->TipoOperacion = TipoOperacion;

    if (!Titulo.isEmpty())
        setWindowTitle(Titulo);
    txtEmpresa->setText(Empresa);
    FechaInicio = hoy;
    Calendario.txtDesde->SetFecha(hoy);
    Calendario.optVer[1]->setEnabled(TipoOperacion != 0);
    CmdTiposViandas->setEnabled(PermisoItemVianda);
    if (TipoOperacion == 0) {
        cmdHistorial->hide();
        Calendario.txtDesde->SetRango(hoy, Calendario.txtDesde->Maximo());
        Calendario.txtHasta->SetRango(hoy, Calendario.txtHasta->Maximo());
    }
    fpVueltaHora->setVisible(!VueltaHora.trimmed().isEmpty());
    fpVueltaHora->SetValue(VueltaHora.trimmed());
    CargarListaTiposServicio();
    {
        const auto silencio = I::Silenciar(this);
        app->CargarControlesMR(this,
                               Llamada(QStringLiteral("frmModelosABM18_Design"))
                                   .Texto(Empresa)
                                   .Texto(Codigo)
                                   .Texto(TipoOperacion == 0 ? QStringLiteral("1") : QStringLiteral("0")),
                               false);
    }

    if (TipoOperacion == 0) {
        if (app->HayMasResultados() && app->ConsultarSQLMR(false, QString(), false)) {
            txtOrdenSalida->setText(app->Campo(QStringLiteral("txtOrdenSalida")));
            UsaNroOrdenAutomatico = app->Campo(QStringLiteral("OrdenSalidaAuto")).trimmed() == QLatin1String("1");
        }
        while (app->HayMasResultados()) {
        }
        Cal->ArmarCalendario(hoy, QDate(hoy.year() + 1, 12, 31));
        Calendario.txtHasta->SetFecha(FechaInicio.addMonths(6));
        Cal->PintarVigencia();
        Cal->CargarFeriados();
        for (QPushButton* b : {cmdButacasFijas, cmdTopeReservas, cmdInhabilitarParadas, cmdAgenciasTrafico,
                               cmdPersonalPreasignado, cmdAsignarVuelta, cmdPreVincular})
            b->setEnabled(false);
        cmdModificar->hide();
        cmdAlta->show();
        CmdTiposViandas->setEnabled(false);
        txtPuntosAPF->setText(QStringLiteral("0"));
        FuncionesVarias::ComboSeleccionarPrimero(cmbTipoTarifa);
    } else {
        cmdHistorial->show();
        CargarModelo();
        CargarGrillaRecorrido();
        Cal->CalcularEstadoTodo();
        CalidadOriginal = cmbCalidad->currentText();
        CalidadLegalOriginal = cmbCalidadLegal->currentText();
        RecorridoOriginal = cmbRecorrido->currentText();
        PlanoOriginal = cmbPlanoMicro->currentText();
        CalidadDistribucionOriginal = CalidadDistribucion = CalidadDelPlano();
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
        const bool sinCalidades = CalidadDistribucionOriginal.trimmed().isEmpty() && CalidadOriginal.trimmed().isEmpty();
        CmdTiposViandas->setEnabled(cmbRecorrido->currentText().trimmed().isEmpty() || sinCalidades ? false
                                                                                                    : PermisoItemVianda);
    }

    fpNumeroSalida->setVisible(UsaNroOrdenAutomatico);
    lblNroSalidaAuto->setVisible(UsaNroOrdenAutomatico);
    cmdTopeReservas->setEnabled(PermisoTopeReservas);
    cmbClasesServicios->setEnabled(PermisoModificarClase);
    cmdSeleccionarClasesServicios->setEnabled(PermisoModificarClase);
    ConfigurarGrillaDescuentos();
    ConfigurarGrillaCalendario();
    FuncionesVarias::ComboSeleccionarClasePredeterminada(cmbClasesServicios, Empresa);
    Cal->TerminarDiseno();
    Cargando = false;
    return true;
}

void frmModelosABM4::CargarModelo()
{
    CargarDatosModelo();
    Cal->CargarCalendarioModelo(true);
    ClsAplicacion* app = NEEDED1::Aplicacion;
    while (app->HayMasResultados()) {
    }
}

void frmModelosABM4::CargarDatosModelo()
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    if (!app->HayMasResultados())
        return;
    if (!app->ConsultarSQLMR(false, QString(), false)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No existen datos del modelo"));
        return;
    }
    const QString hora = app->Campo(QStringLiteral("fpHora"));
    const int puntos = app->Campo(QStringLiteral("txtPuntosAPF")).trimmed().toInt();
    app->AsignarDatos(this);
    fpHora->SetFormato(frmModelosABM4Interno::kFormatoHora);
    fpHora->SetValue(hora.trimmed());
    // A code, not an amount: no thousands separator.
    fpCodigoCNRT->SetMiles(false);
    txtPuntosAPF->setText(QString::number(puntos));
    Cal->ArmarCalendario(RelojSistema::Hoy(), Calendario.txtHasta->Fecha());
}

void frmModelosABM4::VerificarCodigoExistente()
{
    const QString codigo = txtCodigo->text();
    if (codigo.isEmpty())
        return;
    ClsAplicacion* app = NEEDED1::Aplicacion;
    app->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Modelos_Existe")).Texto(Empresa).Texto(codigo));
    if (app->SQLParamOut() != QLatin1String("1"))
        return;
    Plataforma::MsgBox(QStringLiteral("Ya Existe el Codigo ") + codigo, vb::vbCritical, QStringLiteral("Atención"));
    txtCodigo->clear();
    txtCodigo->setFocus();
}

ZOLM_VENTANA(frmModelosABM4)

#include "moc_frmModelosABM4.cpp"
