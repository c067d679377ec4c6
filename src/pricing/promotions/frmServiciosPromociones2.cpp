/*
 * Builds and runs the window where a promotion template is entered: its header, the criteria that
 * pick services, and the matrix of stretch values. Form_Load sets the defaults and, for an
 * existing template, CargarPromocion reads the header, the services and the stretches from
 * consecutive results of one server call, so the reading order is fixed. Matriz holds the stretch
 * data and grdTramos draws and edits it through a pointer; CargarTramos refills it and redraws. A
 * change of any criterion empties services and stretches through LimpiarTramos, since they belong
 * to the old selection. TipoOperacion decides between new (0), editable (1) and read-only (2), and
 * Cargando keeps the filling of the form from counting as a changed selection.
 */
#include "frmServiciosPromociones2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <algorithm>

#include "GrillaMatrizTramos.h"
#include "app/ClsAplicacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Formatos.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosPromociones2Interno {

const QString kTitulo = QStringLiteral("Promociones a Servicios");
// Serves twice: as captions of the day boxes and, in CargarPromocion, as names of the fields that
// hold each day. Changing the spelling, even adding an accent, changes the field asked for. The
// order gives the index into chkDias, Sunday being 0.
const char* const kDias[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};

// Ties a search combo to its button by object name. ArmarControles finds both with findChild, so
// the names have to be exactly those given to the controls in ArmarServicios.
struct Criterio {
    const char* combo;
    const char* boton;
    const char* ayuda;
    const char* ayudaBoton;
    const char* titulo;
};
const Criterio kCriterios[] = {
    {"cmbLineas", "cmdLineasSeleccionar", "Selecciona una Linea determinada",
     "Selección de Lineas (CTRL-S sobre el combo)", "Lineas"},
    {"cmbCalidades", "cmdCalidadesSeleccionar", "Selecciona una Calidad determinada",
     "Selección de calidades de los servicios (CTRL-S sobre el combo)", "Calidades"},
    {"cmbOrigen", "cmdOrigenSeleccionar", "Selecciona una Cabecera de Origen determinada",
     "Selección de Cabeceras de Origen (CTRL-S sobre el combo)", "Origenes"},
    {"cmbDestino", "cmdDestinoSeleccionar", "Selecciona una cabecera de destino Determinada",
     "Selección de Cabeceras de Destino (CTRL-S sobre el combo)", "Destinos"},
    {"cmbPasaPor", "cmdSeleccionarPasaPor", "Selecciona una cabecera de destino Determinada",
     "Selección de Cabeceras de Destino (CTRL-S sobre el combo)", "PasaPor"},
};

} // namespace frmServiciosPromociones2Interno
} // namespace

// Conectar uses the pointers that ArmarControles fills, so the order is fixed. It also means that
// the values set while building, such as the checked boxes and the cleared combo, reach no handler
// of this window.
frmServiciosPromociones2::frmServiciosPromociones2(QWidget* padre)
    : Ventana(padre, frmServiciosPromociones2Interno::kTitulo)
{
    ArmarControles();
    Conectar();
}

frmServiciosPromociones2::~frmServiciosPromociones2() = default;

void frmServiciosPromociones2::ArmarControles()
{
    namespace I = frmServiciosPromociones2Interno;
    namespace F = Formulario;
    fraPromocionDatos = Control<QGroupBox>("fraPromocionDatos", QStringLiteral("Promoción actual"));
    txtNombre = Control<fpText>("txtNombre");
    txtComentario = Control<fpText>("txtComentario");
    txtNombre->setMaxLength(50);
    txtComentario->setMaxLength(200);
    cmbEstados = Control<QComboBox>("cmbEstados");
    cmbEstados->addItems({QStringLiteral("Activa"), QStringLiteral("Inactiva")});
    lblVersion = Control<QLabel>("lblVersion");
    lblVersion->setMinimumWidth(40);
    cmbTipoRedondeo = Control<QComboBox>("cmbTipoRedondeo");
    cmbTipoRedondeo->addItems({QStringLiteral("Automático"), QStringLiteral("Hacia Arriba"), QStringLiteral("Hacia Abajo")});
    fpRedondeo = Control<fpCurrency>("fpRedondeo");
    fpRedondeo->setMaximumWidth(90);
    fraVigencia = Control<QGroupBox>("fraVigencia", QStringLiteral("Vigencia"));
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(26);
    fraBotones = Control<QFrame>("fraBotones");
    sspModifico = Control<QFrame>("sspModifico");
    sspModifico->setFrameShape(QFrame::StyledPanel);
    // Stays hidden for a new template, which has no creator yet; CargarPromocion shows it once the
    // user and date are read.
    sspModifico->hide();
    lblUsuario = Control<QLabel>("lblUsuario");
    lblFecha = Control<QLabel>("lblFecha");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // Takes the place of Aceptar and Cancelar when HacerSoloLectura runs.
    cmdVolver->hide();
    cmdZoom = Control<QPushButton>("cmdZoom", QStringLiteral("+"));
    cmdZoom->setFixedWidth(26);
    SSIndexTab1 = Control<QTabWidget>("SSIndexTab1");
    auto* servicios = new QWidget(SSIndexTab1);
    auto* tramos = new QWidget(SSIndexTab1);
    SSIndexTab1->addTab(servicios, QStringLiteral("Servicios"));
    SSIndexTab1->addTab(tramos, QStringLiteral("Promociones de Tramos"));
    // Both tab pages are filled here, before the frames are laid out and before the criteria loop
    // at the end, which looks for combos made by ArmarServicios.
    ArmarServicios(servicios);
    ArmarTramos(tramos);
    lblMensaje = Control<QLabel>("lblMensaje", QStringLiteral("Mensaje"));
    ProgressBar1 = Control<QProgressBar>("ProgressBar1");
    // Their row keeps its room while they are hidden: showing them lays nothing out again.
    for (QWidget* w : std::initializer_list<QWidget*>{lblMensaje, ProgressBar1}) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
        w->hide();
    }

    F::Marco(fraPromocionDatos, F::Campos({
                                    {"Nombre", F::Control(txtNombre).Ocupa(5)},
                                    {"Comentario", F::Control(txtComentario).Ocupa(5)},
                                    {"Estado", cmbEstados, "Versión", lblVersion, "Redondeo p/ los %",
                                     F::Fila({cmbTipoRedondeo, fpRedondeo})},
                                }));
    F::Marco(fraVigencia, F::Campos({{"&Desde", fpFechaDesde, cmdIgual}, {"&Hasta", fpFechaHasta}}));
    F::Marco(sspModifico, F::Campos({{"Usuario:", lblUsuario}, {"Fecha:", lblFecha}}).Margenes(4));
    F::Marco(fraBotones, F::Fila({F::Estirar(), sspModifico, cmdAceptar, cmdCancelar, cmdVolver}).Margenes(0));
    // The buttons' frame is as wide for a new template ("Aceptar", "Cancelar")
    // as for a saved one (its creator, or "Volver"): the header frames beside
    // it keep their place in every mode.
    lblUsuario->setMinimumWidth(lblUsuario->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWW")));
    lblFecha->setMinimumWidth(lblFecha->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00")));
    {
        // With buttons of 80 and 80, a spacing of 6, a creator frame of 150 and a Volver of 70,
        // nueva is 166 and guardada is 150 + 6 + max(166, 70) = 322; the frame is fixed at 322 +
        // 12 = 334. The label minimums set just above have to come first, because they enter the
        // creator frame's size hint. A negative layout spacing counts as 0.
        const int espacio = std::max(fraBotones->layout()->spacing(), 0);
        const int nueva = cmdAceptar->sizeHint().width() + espacio + cmdCancelar->sizeHint().width();
        const int guardada = sspModifico->sizeHint().width() + espacio
                             + std::max(cmdAceptar->sizeHint().width() + espacio + cmdCancelar->sizeHint().width(),
                                        cmdVolver->sizeHint().width());
        fraBotones->setFixedWidth(std::max(nueva, guardada) + 2 * espacio);
    }
    F::Poner(this, F::Columna({
                       F::Fila({F::Control(fraPromocionDatos).Estira(3), F::Control(fraVigencia).Estira(1),
                                F::Control(fraBotones).Alinea(Qt::AlignBottom)}),
                       F::Fila({F::Control(SSIndexTab1).Estira(1), F::Control(cmdZoom).Alinea(Qt::AlignTop)}).Estira(1),
                       F::Fila({F::Control(lblMensaje).Estira(1), F::Control(ProgressBar1).Estira(1)}),
                   }));
    resize(1250, 700);

    // Gives the five criteria the same search behaviour. The texts go through fromUtf8 because
    // they are plain char literals with accents.
    for (const I::Criterio& c : I::kCriterios) {
        auto* combo = findChild<CuadroCombo*>(QLatin1String(c.combo));
        auto* boton = findChild<QPushButton*>(QLatin1String(c.boton));
        ComboBusqueda::Unir(combo, boton,
                            {.Titulo = QString::fromUtf8(c.titulo), .Ayuda = QString::fromUtf8(c.ayuda),
                             .AyudaBoton = QString::fromUtf8(c.ayudaBoton), .Enter = ComboBusqueda::ConEnter::Valida,
                             .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    }
}

void frmServiciosPromociones2::ArmarServicios(QWidget* pagina)
{
    namespace I = frmServiciosPromociones2Interno;
    namespace F = Formulario;
    fraSeleccionServicios = Control<QGroupBox>("fraSeleccionServicios", QStringLiteral("Selección"));
    cmbLineas = Control<CuadroCombo>("cmbLineas");
    cmbCalidades = Control<CuadroCombo>("cmbCalidades");
    cmbOrigen = Control<CuadroCombo>("cmbOrigen");
    cmbDestino = Control<CuadroCombo>("cmbDestino");
    cmbPasaPor = Control<CuadroCombo>("cmbPasaPor");
    for (CuadroCombo* c : {cmbLineas, cmbCalidades, cmbOrigen, cmbDestino, cmbPasaPor})
        c->setMinimumContentsLength(22);
    cmdLineasSeleccionar = Control<QPushButton>("cmdLineasSeleccionar");
    cmdCalidadesSeleccionar = Control<QPushButton>("cmdCalidadesSeleccionar");
    cmdOrigenSeleccionar = Control<QPushButton>("cmdOrigenSeleccionar");
    cmdDestinoSeleccionar = Control<QPushButton>("cmdDestinoSeleccionar");
    cmdSeleccionarPasaPor = Control<QPushButton>("cmdSeleccionarPasaPor");
    fpHoraDesde = Control<fpDateTime>("fpHoraDesde");
    fpHoraHasta = Control<fpDateTime>("fpHoraHasta");
    for (fpDateTime* h : {fpHoraDesde, fpHoraHasta}) {
        h->SetFormato(QStringLiteral("HH:mm"));
        h->setMaximumWidth(70);
    }
    QList<F::Elemento> dias;
    // The index is from 0 but the object name is from 1: chkDias[0] is "chkDias(1)", Domingo.
    for (int i = 0; i < 7; ++i) {
        chkDias[i] = new QCheckBox(QString::fromUtf8(I::kDias[i]), this);
        chkDias[i]->setObjectName(QStringLiteral("chkDias(%1)").arg(i + 1));
        dias << chkDias[i];
    }
    dias << F::Estirar();
    chkSoloTramo = Control<QCheckBox>("chkSoloTramo", QStringLiteral("Solo promocionar el tramo"));
    chkVerPromosServ = Control<QCheckBox>("chkVerPromosServ", QStringLiteral("Ver Promos Serv."));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    lblCantidad = Control<QLabel>("lblCantidad");
    grdServiciosAfectados = Control<vaSpread>("grdServiciosAfectados");
    grdServiciosParadas = Control<vaSpread>("grdServiciosParadas");
    divServicios = Control<QSplitter>("divServicios");
    divServicios->setChildrenCollapsible(false);
    for (vaSpread* g : {grdServiciosAfectados, grdServiciosParadas}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
        g->SetOperationMode(ModoOperacion::Fila);
    }
    F::Marco(fraSeleccionServicios,
             F::Columna({
                 F::Campos({
                     {"&Linea", cmbLineas, cmdLineasSeleccionar, "Calidad", cmbCalidades, cmdCalidadesSeleccionar,
                      "Entre las:", fpHoraDesde, "y las:", fpHoraHasta, F::Estirar()},
                     {"Desde:", cmbOrigen, cmdOrigenSeleccionar, "Hasta:", cmbDestino, cmdDestinoSeleccionar,
                      "Pasa x:", F::Control(cmbPasaPor).Ocupa(3), cmdSeleccionarPasaPor},
                 }),
                 F::Fila(dias),
                 F::Fila({chkSoloTramo, chkVerPromosServ, F::Estirar(), lblCantidad, cmdBuscar}),
             }));
    // The same proportion that RepartirServicios uses while promotions are not listed (9705 and
    // 1905 of 11610); keep the two in step.
    divServicios->setStretchFactor(0, 9705);
    divServicios->setStretchFactor(1, 1905);
    F::Marco(pagina, F::Columna({
                         fraSeleccionServicios,
                         "Servicios afectados",
                         F::Divisor(divServicios, {grdServiciosAfectados, grdServiciosParadas}).Estira(1),
                     }));
}

void frmServiciosPromociones2::ArmarTramos(QWidget* pagina)
{
    namespace F = Formulario;
    grdTramos = Control<GrillaMatrizTramos>("grdTramos");
    // The grid gets the address of the window's own matrix, so both work on the same data: after
    // Matriz.Cargar a redraw is enough, and nothing is copied between them.
    grdTramos->SetMatriz(&Matriz);
    sspDesplaza = Control<QFrame>("sspDesplaza");
    cmdFisrt = Control<QPushButton>("cmdFisrt", QStringLiteral("|<"));
    cmdPrevious = Control<QPushButton>("cmdPrevious", QStringLiteral("<<"));
    cmdNext = Control<QPushButton>("cmdNext", QStringLiteral(">>"));
    cmdLast = Control<QPushButton>("cmdLast", QStringLiteral(">|"));
    for (QPushButton* b : {cmdFisrt, cmdPrevious, cmdNext, cmdLast})
        b->setFixedWidth(36);
    sspDesplaza->hide();
    lblPaginaAct = Control<QLabel>("lblPaginaAct");
    grdAgenciasTramos = Control<vaSpread>("grdAgenciasTramos");
    grdAgenciasTramos->SetMaxRows(0);
    grdAgenciasTramos->SetMaxCols(0);
    grdAgenciasTramos->SetOperationMode(ModoOperacion::SoloLectura);
    cmdAgenciasTramos = Control<QPushButton>("cmdAgenciasTramos", QStringLiteral("A&gencias"));
    sspPromos = Control<QFrame>("sspPromos");
    sspPromos->setFrameShape(QFrame::StyledPanel);
    chkVerPromos = Control<QCheckBox>("chkVerPromos", QStringLiteral("Ver Promos"));
    chkVerIV = Control<QCheckBox>("chkVerIV", QStringLiteral("Ver I/V"));
    chkVerAbiertos = Control<QCheckBox>("chkVerAbiertos", QStringLiteral("Ver Abiertos"));
    chkVerTarifasPromos = Control<QCheckBox>("chkVerTarifasPromos", QStringLiteral("Ver Tarifas"));
    for (QCheckBox* c : {chkVerPromos, chkVerIV, chkVerAbiertos, chkVerTarifasPromos})
        c->setChecked(true);
    cboTipoValor = Control<QComboBox>("cboTipoValor");
    cboTipoValor->addItems({QStringLiteral("Promociones"), QStringLiteral("I/V"), QStringLiteral("Abiertos")});
    // Starts with no line chosen, so the user has to say where a bulk value goes. Position 1,
    // "I/V", is the one that Conectar tests to enable the direction combo.
    cboTipoValor->setCurrentIndex(-1);
    cmbIVSentido = Control<QComboBox>("cmbIVSentido");
    // CargarTramos turns the chosen text into a direction by its first letter: "Ida" is "I",
    // "Vuelta" is "V" and "Ambos" is "A". Rewording an item has to keep that letter.
    cmbIVSentido->addItems({QStringLiteral("Ida"), QStringLiteral("Vuelta"), QStringLiteral("Ambos")});
    cmbIVSentido->setEnabled(false);
    cmbTipoValorTramos = Control<QComboBox>("cmbTipoValorTramos");
    // The order is the one TipoValorTramo::DePosicion and ValoresTramo::DelValorGeneral expect: 0
    // for "T", 1 for "$", 2 for "%".
    cmbTipoValorTramos->addItems({QStringLiteral("Tarifa"), QStringLiteral("Diferencia en $"), QStringLiteral("Diferencia en %")});
    fpImporteGral = Control<fpDoubleSingle>("fpImporteGral");
    fpImporteGral->setMaximumWidth(110);
    chkAplicarOpcion = Control<QCheckBox>("chkAplicarOpcion", QStringLiteral("Aplicar solo a tramos sin valor"));
    chkAplicarOpcion->setChecked(true);
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("A&plicar"));
    cmdAplicar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));

    mnuTramos = new QMenu(QStringLiteral(" "), this);
    mnuTramos->setObjectName(QStringLiteral("mnuTramos"));
    mnuTramosSelCombinacion = mnuTramos->addAction(QStringLiteral("Marcar Combinación"));
    mnuTramosSelCombinacion->setObjectName(QStringLiteral("mnuTramosSelCombinacion"));
    mnuTramosSelNuevos = mnuTramos->addAction(QStringLiteral("Marcar Nuevos Tramos"));
    mnuTramosSelNuevos->setObjectName(QStringLiteral("mnuTramosSelNuevos"));
    mnuTramosSelTodo = mnuTramos->addAction(QStringLiteral("Marcar Todo"));
    mnuTramosSelTodo->setObjectName(QStringLiteral("mnuTramosSelTodo"));

    F::Marco(sspDesplaza, F::Fila({cmdFisrt, cmdPrevious, cmdNext, cmdLast}).Margenes(0));
    F::Marco(sspPromos, F::Columna({
                            F::Fila({chkVerPromos, chkVerIV, chkVerAbiertos, chkVerTarifasPromos, F::Estirar()}),
                            F::Fila({"Aplicar a:", cboTipoValor, "Sentido IV:", cmbIVSentido, "Tipo valor:",
                                     cmbTipoValorTramos, "Valor a aplicar:", fpImporteGral, chkAplicarOpcion,
                                     F::Estirar(), cmdAplicar}),
                        }).Margenes(4));
    F::Marco(pagina, F::Columna({
                         F::Fila({F::Control(grdTramos).Estira(5),
                                  F::Columna({F::Control(grdAgenciasTramos).Estira(1), cmdAgenciasTramos}).Estira(1)})
                             .Estira(1),
                         F::Fila({sspDesplaza, F::Control(lblPaginaAct).Estira(1)}),
                         sspPromos,
                     }));
}

void frmServiciosPromociones2::Conectar()
{
    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetValue(fpFechaDesde->text()); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        // Saving is attempted just when the validation passes; otherwise the window stays as it
        // is.
        if (ValidarDatos())
            GrabarPromocion();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The promotion, the services it touches and its stretches' values; what
    // is shown, and the value to apply before it is applied, are none.
    VigilarCambios({this});
    NoSonCambios({chkVerPromosServ, chkVerPromos, chkVerIV, chkVerAbiertos, chkVerTarifasPromos, cboTipoValor, cmbIVSentido,
                  cmbTipoValorTramos, fpImporteGral, chkAplicarOpcion});
    // Stretch values are edited inside the grid and kept in Matriz, not in child input controls,
    // so the grid has to report its own changes.
    connect(grdTramos, &GrillaMatrizTramos::Modificada, this, &frmServiciosPromociones2::MarcarCambio);
    connect(cmdZoom, &QPushButton::clicked, this, &frmServiciosPromociones2::CambiarZoom);
    connect(SSIndexTab1, &QTabWidget::currentChanged, this, [this] {
        grdTramos->viewport()->update();
        grdAgenciasTramos->viewport()->update();
    });

    // Every change of a criterion empties the services and the stretches.
    for (CuadroCombo* combo : {cmbLineas, cmbCalidades, cmbOrigen, cmbDestino, cmbPasaPor}) {
        // Two signals are needed: editTextChanged catches typing and texts set by code, while
        // activated catches a pick from the list, which Qt reports even when the same item is
        // picked again.
        connect(combo, &QComboBox::editTextChanged, this, &frmServiciosPromociones2::CambioDeSeleccion);
        connect(combo, qOverload<int>(&QComboBox::activated), this, &frmServiciosPromociones2::CambioDeSeleccion);
    }
    for (fpDateTime* campo : {fpFechaDesde, fpFechaHasta, fpHoraDesde, fpHoraHasta})
        connect(campo, &fpDateTime::ValorCambiado, this, &frmServiciosPromociones2::CambioDeSeleccion);
    // Uses clicked rather than toggled: setChecked in CargarPromocion does not emit it, so ticking
    // the saved days by code does not empty the grids.
    for (QCheckBox* dia : chkDias)
        connect(dia, &QCheckBox::clicked, this, &frmServiciosPromociones2::CambioDeSeleccion);
    connect(chkSoloTramo, &QCheckBox::clicked, this, &frmServiciosPromociones2::CambioDeSeleccion);
    // Origin and destination together decide whether a stop in between can be asked for, so that
    // is worked out again on leaving either one.
    connect(cmbOrigen, &CuadroCombo::LostFocus, this, [this] { SalirDeCabecera(cmbOrigen); });
    connect(cmbDestino, &CuadroCombo::LostFocus, this, [this] { SalirDeCabecera(cmbDestino); });

    connect(cmdBuscar, &QPushButton::clicked, this, &frmServiciosPromociones2::BuscarServicios);
    // The detail is read again just for a move to another data row: going from column 2 to column
    // 5 of row 3 does nothing, and neither does a new row of 0 or less.
    connect(grdServiciosAfectados, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            MostrarDetalleServicio(nuevaFila);
    });
    connect(chkVerPromosServ, &QCheckBox::clicked, this, [this] {
        RepartirServicios();
        MostrarDetalleServicio(grdServiciosAfectados->ActiveRow());
    });
    // The panes are shared out again whenever the splitter itself is resized; see eventFilter.
    divServicios->installEventFilter(this);
    // Decided at each drawing, because the number of pages changes with each load: with a single
    // page there is nothing to move through.
    connect(grdTramos, &GrillaMatrizTramos::Dibujada, this, [this] { sspDesplaza->setVisible(CantidadPaginas() > 1); });
    connect(cmdFisrt, &QPushButton::clicked, this, [this] { CambiarPagina(BotonPagina::Primera); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { CambiarPagina(BotonPagina::Anterior); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { CambiarPagina(BotonPagina::Siguiente); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { CambiarPagina(BotonPagina::Ultima); });
    // The table is local to this function, so each lambda below captures its entry v by value; a
    // reference would dangle once Conectar returns.
    const struct {
        QCheckBox* caja;
        GrillaMatrizTramos::Vista vista;
    } vistas[] = {{chkVerPromos, GrillaMatrizTramos::Vista::Promos},
                  {chkVerIV, GrillaMatrizTramos::Vista::IdaVuelta},
                  {chkVerAbiertos, GrillaMatrizTramos::Vista::Abiertos},
                  {chkVerTarifasPromos, GrillaMatrizTramos::Vista::Tarifas}};
    for (const auto& v : vistas)
        connect(v.caja, &QCheckBox::clicked, this, [this, v] { grdTramos->SetVer(v.vista, v.caja->isChecked()); });
    connect(cboTipoValor, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) { cmbIVSentido->setEnabled(i == 1); });
    // The limits of the value box follow the kind chosen, so the box has to be given its range
    // again on each change. The amounts are fixed-point integers; the cast to double comes before
    // the division so that decimals are kept.
    connect(cmbTipoValorTramos, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        const ValoresTramo::Cotas cotas = ValoresTramo::DelValorGeneral(i);
        fpImporteGral->SetRango(double(cotas.Minimo.Diezmilesimos()) / Importe::Escala,
                                double(cotas.Maximo.Diezmilesimos()) / Importe::Escala);
        sspPromos->update();
    });
    connect(cmdAplicar, &QPushButton::clicked, this, &frmServiciosPromociones2::AplicarValorTramos);
    connect(cmdAgenciasTramos, &QPushButton::clicked, this, &frmServiciosPromociones2::AbrirAgenciasTramos);
    connect(grdTramos, &GrillaMatrizTramos::TramoElegido, this, &frmServiciosPromociones2::CargarAgenciasTramo);
    // No menu over an empty grid. The actions are prepared before popup, so that the menu opens in
    // a state that matches the grid.
    connect(grdTramos, &GrillaMatrizTramos::MenuPedido, this, [this](const QPoint& donde) {
        if (grdTramos->Rows() == 0)
            return;
        PrepararMenuTramos();
        mnuTramos->popup(donde);
    });
    connect(mnuTramosSelCombinacion, &QAction::triggered, grdTramos, &GrillaMatrizTramos::MarcarCombinacion);
    connect(mnuTramosSelTodo, &QAction::triggered, this, [this] {
        const bool marcar = mnuTramosSelTodo->text() == QLatin1String("Marcar Todo");
        grdTramos->MarcarTramos(marcar, false);
        mnuTramosSelTodo->setText(marcar ? QStringLiteral("Desmarcar Todo") : QStringLiteral("Marcar Todo"));
    });
    // The same toggle as above, with true as the second argument to limit it to the stretches
    // flagged as new by the last load.
    connect(mnuTramosSelNuevos, &QAction::triggered, this, [this] {
        const bool marcar = mnuTramosSelNuevos->text() == QLatin1String("Marcar Nuevos Tramos");
        grdTramos->MarcarTramos(marcar, true);
        mnuTramosSelNuevos->setText(marcar ? QStringLiteral("Desmarcar Nuevos Tramos") : QStringLiteral("Marcar Nuevos Tramos"));
    });
}

// The order matters. Cargando is raised first, so that the signals set off by filling the controls
// do not mark the selection as modified. The lists come before the defaults, and the defaults
// before CargarPromocion, which overwrites some of them and uses others when it loads the
// stretches.
bool frmServiciosPromociones2::Form_Load()
{
    Cargando = true;
    cmbTipoRedondeo->setCurrentIndex(0);
    setWindowTitle(windowTitle() + QStringLiteral("     Empresa: ") + Empresa);
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    NEEDED1::ConfigurarTexto(txtNombre, false);
    NEEDED1::ConfigurarTexto(txtComentario, false);
    NEEDED1::ConfigurarMoneda(fpRedondeo);
    NEEDED1::ConfigurarDecimal(fpImporteGral);
    cmbEstados->setCurrentIndex(-1);
    CargarDiseno();
    // The whole day, for a new template; CargarPromocion replaces both hours with the saved ones.
    fpHoraDesde->SetValue(QStringLiteral("00:00"));
    fpHoraHasta->SetValue(QStringLiteral("23:59"));
    // Positions 2 and 2 are "Ambos" and "%". They are set before CargarPromocion because
    // CargarTramos takes its default direction and kind from these combos. The handler connected
    // in Conectar also runs on the change of kind, which gives fpImporteGral its limits after
    // ConfigurarDecimal has set it up.
    cmbIVSentido->setCurrentIndex(2);
    cmbTipoValorTramos->setCurrentIndex(2);
    // New stretches are flagged in CargarTramos just for operation 1, so in the others this action
    // would find nothing to mark.
    mnuTramosSelNuevos->setVisible(TipoOperacion == 1);
    mnuTramosSelNuevos->setEnabled(TipoOperacion == 1);
    // Operation 0 has nothing to read. The others load the saved template, and 2 then locks it.
    // The wait cursor is restored here and not inside CargarPromocion, so its early return leaves
    // no cursor behind.
    if (TipoOperacion != 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        CargarPromocion();
        QApplication::restoreOverrideCursor();
        if (TipoOperacion == 2)
            HacerSoloLectura();
    }
    // Lowered last: from here on a change of any criterion is the user's and sets
    // SeleccionModificada.
    Cargando = false;
    SeleccionModificada = false;
    return true;
}

void frmServiciosPromociones2::CargarDiseno()
{
    ClsAplicacion& app = *Aplicacion();
    // Fills the window's controls from the server's lists. It has to come before the loop, which
    // copies the items of cmbOrigen: with 40 stops there, 40 are added to each of the other two.
    app.CargarControlesMR(this, Llamada(QStringLiteral("frmServiciosPromociones2_Design")).Texto(Empresa), true);
    // The three head-stop combos offer the same stops.
    for (int i = 0; i < cmbOrigen->count(); ++i) {
        cmbDestino->AddItem(cmbOrigen->itemText(i));
        cmbPasaPor->AddItem(cmbOrigen->itemText(i));
    }
    // A combo box that receives its first items may take the first one as current; -1 leaves the
    // criteria empty, so that none filters until it is chosen.
    for (CuadroCombo* combo : {cmbLineas, cmbCalidades, cmbOrigen, cmbDestino, cmbPasaPor})
        combo->setCurrentIndex(-1);
    // A stop in between makes sense once both ends are chosen; SalirDeCabecera and CargarPromocion
    // enable it then.
    cmbPasaPor->setEnabled(false);
    cmdSeleccionarPasaPor->setEnabled(false);
}

// Reads the first result of the call into the header controls, then the services and the stretches
// from the results that follow. All the criteria have to be set before the grids are loaded,
// because a change of date, hour or criterion runs LimpiarTramos, which would empty them again.
// When the query brings nothing, the form keeps its defaults.
void frmServiciosPromociones2::CargarPromocion()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada consulta = Llamada(QStringLiteral("Servicios_Promos_Plant_Consulta2")).Texto(Empresa).Texto(Numero);
    if (!app.ConsultarSQLMR(false, consulta, false))
        return;
    lblVersion->setText(app.Campo(QStringLiteral("Version")));
    lblUsuario->setText(app.Campo(QStringLiteral("AltaUsuario")));
    lblFecha->setText(app.Campo(QStringLiteral("AltaFecha")));
    txtNombre->setText(app.Campo(QStringLiteral("Nombre")));
    txtComentario->setText(app.Campo(QStringLiteral("Comentario")));
    fpFechaDesde->SetValue(app.Campo(QStringLiteral("FechaDesde")));
    fpFechaHasta->SetValue(app.Campo(QStringLiteral("FechaHasta")));
    fpHoraDesde->SetValue(app.Campo(QStringLiteral("HoraDesde")));
    fpHoraHasta->SetValue(app.Campo(QStringLiteral("HoraHasta")));
    cmbLineas->SetText(app.Campo(QStringLiteral("Linea")).trimmed());
    cmbCalidades->SetText(app.Campo(QStringLiteral("Calidad")).trimmed());
    cmbOrigen->SetText(app.Campo(QStringLiteral("Origen")).trimmed());
    cmbDestino->SetText(app.Campo(QStringLiteral("Destino")).trimmed());
    cmbPasaPor->SetText(app.Campo(QStringLiteral("PasaPor")).trimmed());
    chkSoloTramo->setChecked(app.Campo(QStringLiteral("SoloTramo")).trimmed() == QLatin1String("1"));
    namespace I = frmServiciosPromociones2Interno;
    for (int i = 0; i < 7; ++i)
        chkDias[i]->setChecked(app.Campo(QString::fromUtf8(I::kDias[i])).trimmed() == QLatin1String("1"));
    // The server counts the rounding kinds from 1 and the combo from 0: "2" gives 1, "Hacia
    // Arriba". An empty text gives -1 and "9" gives 8; both are outside the list and fall back to
    // 0, "Automático".
    const int redondeo = app.Campo(QStringLiteral("RedondeoTipo")).trimmed().toInt() - 1;
    cmbTipoRedondeo->setCurrentIndex(redondeo >= 0 && redondeo < cmbTipoRedondeo->count() ? redondeo : 0);
    fpRedondeo->SetValue(app.Campo(QStringLiteral("RedondeoCantidad")));
    // "A" is active; any other text, an empty one included, shows as inactive.
    cmbEstados->setCurrentIndex(app.Campo(QStringLiteral("Estado")).trimmed() == QLatin1String("A") ? 0 : 1);
    sspModifico->show();
    for (CuadroCombo* combo : {cmbCalidades, cmbLineas, cmbOrigen, cmbDestino, cmbPasaPor})
        FuncionesVarias::ComboValidarCodigo(combo);
    // The rule of SalirDeCabecera, written out here because that method also empties cmbPasaPor,
    // which would lose the saved stop that was just set.
    const bool ambos = Elegido(cmbOrigen) && Elegido(cmbDestino);
    chkSoloTramo->setEnabled(ambos);
    cmbPasaPor->setEnabled(ambos);
    cmdSeleccionarPasaPor->setEnabled(ambos);
    // The pending results are consumed in the order the server sends them: the services first,
    // then those of the stretches. Swapping these two calls would put stretch data in the services
    // grid.
    if (app.HayMasResultados()) {
        app.CargarSQLMR(grdServiciosAfectados, false, true, Sentencia::Pendiente(), false);
        CargarTramos(false);
    }
    if (grdServiciosAfectados->MaxRows() > 0)
        MostrarDetalleServicio(1);
    // Set after the loading because LimpiarTramos clears this label.
    lblCantidad->setText(QString::number(grdServiciosAfectados->MaxRows()) + QStringLiteral(" servicios"));
    // The columns now have their texts, so the widths that each grid asks for may have changed.
    RepartirServicios();
}

// The inputs are disabled by their frames, but the stretch grid is set to read-only instead of
// being disabled, and the page buttons are left alone, so that a template of several pages can
// still be looked through.
void frmServiciosPromociones2::HacerSoloLectura()
{
    for (QWidget* w : std::initializer_list<QWidget*>{fraSeleccionServicios, fraPromocionDatos, fraVigencia,
                                                       cmdAgenciasTramos, sspPromos})
        w->setEnabled(false);
    cmdAceptar->hide();
    cmdCancelar->hide();
    cmdVolver->show();
    grdTramos->SetSoloLectura(true);
    // Already 2 when Form_Load calls; setting it here keeps the later tests of TipoOperacion right
    // for another caller too.
    TipoOperacion = 2;
}

// Works on the text shown and not on the current index, because the combos can be typed in and the
// index may not follow what was typed.
QString frmServiciosPromociones2::Codigo(const CuadroCombo* combo)
{
    return CuadroCombo::CodigoDe(combo->currentText().trimmed());
}

// Chosen means that the text yields a code and that the code is in the list. An empty code ends
// the test before the list is searched, and a typed code that no item has counts as not chosen.
bool frmServiciosPromociones2::Elegido(const CuadroCombo* combo)
{
    const QString codigo = Codigo(combo);
    return !codigo.isEmpty() && CuadroCombo::BuscarCodigo(combo, codigo) >= 0;
}

// Takes no arguments, so that signals carrying a text, an index or a checked state can all be
// connected to it.
void frmServiciosPromociones2::CambioDeSeleccion()
{
    LimpiarTramos();
}

// What the grids show is the outcome of the last search, so it goes away as a whole: stretches,
// services, stops, count and page buttons. While Cargando is set the emptying still happens but is
// not recorded as a change made by the user.
void frmServiciosPromociones2::LimpiarTramos()
{
    grdTramos->LimpiarTramos();
    grdServiciosAfectados->SetMaxRows(0);
    grdServiciosParadas->SetMaxRows(0);
    lblCantidad->clear();   // it counts the services of a search
    sspDesplaza->hide();
    if (!Cargando)
        SeleccionModificada = true;
}

// The combo that was left does not matter, as the test always needs both ends. The stop in between
// is dropped because it was chosen for the previous pair; if it had a text, dropping it emits
// editTextChanged and so runs CambioDeSeleccion as well.
void frmServiciosPromociones2::SalirDeCabecera(CuadroCombo*)
{
    const bool ambos = Elegido(cmbOrigen) && Elegido(cmbDestino);
    cmbPasaPor->setEnabled(ambos);
    cmdSeleccionarPasaPor->setEnabled(ambos);
    chkSoloTramo->setEnabled(ambos);
    cmbPasaPor->setEditText(QString());
}

// Ampliado holds the state before the press, which is also the visibility the frames should get:
// from false they are hidden, the caption becomes "-" and Ampliado turns true; the next press
// shows them again. The caption tells what the next press will do.
void frmServiciosPromociones2::CambiarZoom()
{
    // The first press enlarges: the header frames give their room to the tabs.
    const bool normal = Ampliado;
    for (QWidget* w : std::initializer_list<QWidget*>{fraPromocionDatos, fraVigencia, fraBotones})
        w->setVisible(normal);
    cmdZoom->setText(normal ? QStringLiteral("+") : QStringLiteral("-"));
    Ampliado = !Ampliado;
}

void frmServiciosPromociones2::ForzarVistaNormal(QWidget* foco)
{
    // CambiarZoom is a toggle, so pretending to be enlarged makes it end in the normal view
    // whatever the state was: the frames are visible, the caption is "+" and Ampliado is false.
    Ampliado = true;
    CambiarZoom();
    // A null foco just restores the view. Otherwise the frames are already back and the first tab
    // is brought forward before setFocus, since a control on a hidden page or frame cannot take
    // the keyboard.
    if (foco) {
        SSIndexTab1->setCurrentIndex(0);
        foco->setFocus();
    }
}

// The event is always passed on and never consumed. The queued call runs once the resize has been
// dealt with, when the splitter has its final width; setSizes then moves the panes inside that
// width, so it does not start another round.
bool frmServiciosPromociones2::eventFilter(QObject* objeto, QEvent* evento)
{
    // The splitter lays its panes out after its own resize: the share follows it.
    if (objeto == divServicios && evento->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &frmServiciosPromociones2::RepartirServicios, Qt::QueuedConnection);
    return Ventana::eventFilter(objeto, evento);
}

void frmServiciosPromociones2::RepartirServicios()
{
    // The detail widens to list the service's promotions. From those shares,
    // a grid that would scroll sideways takes what the other does not need:
    // first for its headers, then for its texts.
    const int total = divServicios->width() - divServicios->handleWidth();
    // Before the first layout there may be no width to share.
    if (total <= 0)
        return;
    const bool promos = chkVerPromosServ->isChecked();
    // For a total of 1161, the services get 1161 * 9705 / 11610 = 970 and the detail 191; with
    // promotions listed, 670 and 491. The detail is taken as the remainder, so integer rounding
    // loses no pixel.
    int servicios = total * (promos ? 6705 : 9705) / 11610;
    int detalle = total - servicios;
    // Each pass moves width one way at most, by the smaller of what one side lacks and what the
    // other can spare. From 670 and 491, with 800 and 400 asked for, the step is min(130, 91) =
    // 91, which gives 761 and 400. When both sides are short, or both have enough, nothing moves.
    // The second pass starts from the result of the first, so headers are served before texts.
    for (const bool textos : {false, true}) {
        const int pideServicios = grdServiciosAfectados->AnchoSinDesplazar(textos);
        const int pideDetalle = grdServiciosParadas->AnchoSinDesplazar(textos);
        if (servicios < pideServicios && detalle > pideDetalle) {
            const int paso = std::min(pideServicios - servicios, detalle - pideDetalle);
            servicios += paso;
            detalle -= paso;
        } else if (detalle < pideDetalle && servicios > pideServicios) {
            const int paso = std::min(pideDetalle - detalle, servicios - pideServicios);
            servicios -= paso;
            detalle += paso;
        }
    }
    divServicios->setSizes({servicios, detalle});
}

// ---- pages

int frmServiciosPromociones2::PaginaActual() const { return grdTramos->PaginaActual(); }

// Reads the current page from the grid, so it has to be called after DibujarTramos. On page 2 of 5
// the label starts with "Pág 2/5" and all four buttons work; on page 1 the two backward ones are
// off, and on the last page the two forward ones.
void frmServiciosPromociones2::MostrarPagina()
{
    const int p = PaginaActual();
    lblPaginaAct->setText(QStringLiteral("Pág ") + QString::number(p) + u'/' + QString::number(CantidadPaginas()) + u' '
                          + Matriz.TituloPagina(p));
    cmdFisrt->setEnabled(p > 1);
    cmdPrevious->setEnabled(p > 1);
    cmdNext->setEnabled(p < CantidadPaginas());
    cmdLast->setEnabled(p < CantidadPaginas());
}

void frmServiciosPromociones2::CambiarPagina(BotonPagina boton)
{
    // An edit still open on the visible page has to be accepted first; if it is not, the page
    // stays, so that the user can correct it.
    if (!grdTramos->ConfirmarVisible())
        return;
    int p = PaginaActual();
    switch (boton) {
    case BotonPagina::Primera: p = 1; break;
    // Both steps stop at the ends: Anterior on page 1 stays at 1 and Siguiente on page 5 of 5
    // stays at 5.
    case BotonPagina::Anterior: p = qMax(1, p - 1); break;
    case BotonPagina::Siguiente: p = qMin(CantidadPaginas(), p + 1); break;
    case BotonPagina::Ultima: p = CantidadPaginas(); break;
    }
    grdTramos->DibujarTramos(p);
    MostrarPagina();
}

// Goes on from the results pending in the application object: first one with the size of the
// matrix, then one with a row for each stretch. The caller has to have consumed everything before
// them. busqueda is false when a saved template is being opened, which shows no progress and
// neither forces defaults nor flags new stretches.
void frmServiciosPromociones2::CargarTramos(bool busqueda)
{
    ClsAplicacion& app = *Aplicacion();
    // An open editor belongs to a cell of the matrix that is about to be replaced, so it is closed
    // before anything is read.
    grdTramos->OcultarEditor();
    if (!app.HayMasResultados()) {
        grdTramos->setEnabled(false);
        return;
    }
    grdTramos->setEnabled(true);
    if (!app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    // The sizes are taken now, while their result is the current one; the query for the rows
    // replaces it.
    const int maxFila = app.Campo(QStringLiteral("MaxFila")).trimmed().toInt();
    const int maxCol = app.Campo(QStringLiteral("MaxCol")).trimmed().toInt();
    if (!app.HayMasResultados())
        return;
    if (busqueda)
        MostrarMensajeProgreso(QStringLiteral("Leyendo los tramos del servidor..."));
    // No fared stretches for the selection: the progress message is taken down before the notice,
    // and the grid is left disabled.
    if (!app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        OcultarProgreso();
        grdTramos->setEnabled(false);
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay tramos tarifados para la selección que realizó"));
        return;
    }
    grdTramos->setEnabled(true);
    const MatrizTexto datos = app.VectorDatos();
    const QStringList nombres = app.VectorNombres();
    // Gives the position of a column counted from 1, ignoring case, or 0 when the result does not
    // bring it. The reader v below turns that 0 into an empty text, so an absent column leaves its
    // field blank instead of reading a wrong one.
    const auto columna = [&](const char* nombre) {
        for (int i = 0; i < nombres.size(); ++i)
            if (nombres.at(i).compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0)
                return i + 1;
        return 0;
    };
    // Looked up once, before the loop, so that names are not compared again for every row.
    const int cFila = columna("OrigenFila"), cCol = columna("FPagoCol"), cOrigen = columna("Origen"),
              cDestino = columna("Destino"), cCalidad = columna("Calidad"), cFPago = columna("Fpago"),
              cOrigenDesc = columna("OrigenDesc"), cDestinoDesc = columna("DestinoDesc"),
              cCalidadDesc = columna("CalidadDesc"), cTienePromo = columna("TienePromo"), cPromo = columna("PromoValor"),
              cPromoTipo = columna("PromoTipo"), cIV = columna("IdaVueltaValor"), cIVTipo = columna("IdaVueltaTipo"),
              cIVSent = columna("IdaVueltaSent"), cAbierto = columna("AbiertoValor"), cAbiertoTipo = columna("AbiertoTipo"),
              cTarifa = columna("Tarifa");
    const int filas = datos.Filas();
    if (busqueda) {
        MostrarMensajeProgreso(QStringLiteral("Cargando los tramos..."));
        ProgressBar1->setMaximum(filas);
        ProgressBar1->setValue(0);
        ProgressBar1->show();
    }
    QList<MatrizTramos::FilaTramo> tramos;
    tramos.reserve(filas);
    // Rows count from 1 in the data, like the columns, and Valor takes the column first.
    for (int f = 1; f <= filas; ++f) {
        const auto v = [&](int c) { return c > 0 ? datos.Valor(c, f) : QString(); };
        // The values fill FilaTramo by position, so they have to follow the order in which its
        // members are declared. All of them are QString: two swapped entries would compile and put
        // the data in the wrong fields.
        tramos.append({v(cFila), v(cCol), v(cOrigen), v(cDestino), v(cCalidad), v(cFPago), v(cOrigenDesc),
                       v(cDestinoDesc), v(cCalidadDesc), v(cTienePromo), v(cPromo), v(cPromoTipo), v(cIV), v(cIVTipo),
                       v(cIVSent), v(cAbierto), v(cAbiertoTipo), v(cTarifa)});
    }
    // Every bar step would paint the window again: the rows take a moment, the bar shows them read.
    if (busqueda)
        ProgressBar1->setValue(filas);
    MatrizTramos::OpcionesCarga opciones;
    // Stretches that come with a blank kind or direction take the ones chosen in the bulk combos;
    // with the starting choices these are "%" and "A".
    opciones.TipoPorDefecto = TipoValorTramo::DePosicion(cmbTipoValorTramos->currentIndex());
    opciones.SentidoPorDefecto = SentidoIdaVuelta::DeTexto(cmbIVSentido->currentText());
    // A search for a new template overrides the kinds and directions that come from the server, as
    // there are no saved ones to respect. In an existing template they are kept, and the stretches
    // without values are flagged as new instead, which is what "Marcar Nuevos Tramos" works on.
    opciones.ForzarPorDefecto = busqueda && TipoOperacion == 0 && BuscandoServicios;
    opciones.MarcarNuevos = busqueda && TipoOperacion == 1;
    const MatrizTramos::ResultadoCarga carga = Matriz.Cargar(maxFila, maxCol, tramos, opciones);
    if (busqueda)
        OcultarProgreso();
    // Draws before MostrarPagina, which asks the grid for its page to write the label and set the
    // buttons.
    grdTramos->DibujarTramos(1);
    MostrarPagina();
    // Rows that do not fit the matrix are reported with their number, so that the user knows that
    // the drawing is not everything the server sent.
    if (carga.Omitidos > 0)
        FuncionesVarias::MostrarMensaje(QStringLiteral("%1 tramos del servidor no tienen lugar en la matriz y no se muestran")
                                            .arg(carga.Omitidos));
}

// repaint draws the label at once; update would wait for the event loop, which does not run while
// the reading that follows keeps the window busy.
void frmServiciosPromociones2::MostrarMensajeProgreso(const QString& texto)
{
    lblMensaje->setText(texto);
    lblMensaje->show();
    lblMensaje->repaint();
}

// Also called when a load without progress finds no rows; hiding what is already hidden does
// nothing.
void frmServiciosPromociones2::OcultarProgreso()
{
    ProgressBar1->hide();
    lblMensaje->hide();
}

ZOLM_VENTANA(frmServiciosPromociones2)

#include "moc_frmServiciosPromociones2.cpp"
