/*
 * Shows services as bars over a range of dates, coloured by how much of their crew and bus is
 * assigned. Buscar checks the filters and prepares the grid, and Llenar runs the query with
 * ArgumentosBusqueda and paints one block per usable row. Moving to a cell reaches Seleccion,
 * which takes the cell's text as the key, loads the detail and remembers where the bar lies; after
 * an assignment DespuesDeAsignar reloads the panel and Recolorear repaints that bar from the
 * panel's labels. The geographic filters live in a floating panel, and the text colour of its
 * opener button is the state that says whether they apply. The printed report uses the same
 * argument list as the search, so a change in its order touches both.
 */
#include "frmGrillaServicios.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "GrillaDiagrama.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/PanelFlotante.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmGrillaServiciosInterno {

// One label column, so the cells of the diagram begin at column 2. Seleccion relies on this with
// its own test for column 1.
constexpr int kRotulos = 1;
// Windows colour numbers keep red in the low byte, then green, then blue: 255 is red, 65280 green,
// 65535 red plus green, which is yellow, and 16711680 blue.
const QColor kCompleta = ColorDeWindows(65280);
const QColor kParcial = ColorDeWindows(65535);
const QColor kNada = ColorDeWindows(255);
const QColor kFueraDeLinea = ColorDeWindows(255);
const QColor kVacioDeLinea = ColorDeWindows(16711680);

// Accepts "1", "-1" and "true" in either case, after SinBlancos; other texts, the empty one
// included, are false. Choosing by length first means front() and back() are not called on an
// empty view.
bool Verdadero(QStringView texto)
{
    const QStringView t = DiagramaAsignacion::SinBlancos(texto);
    switch (t.size()) {
    case 1: return t.front() == u'1';
    case 2: return t.front() == u'-' && t.back() == u'1';
    case 4: return t.compare(u"true", Qt::CaseInsensitive) == 0;
    default: return false;
    }
}

// The legend's picture: a small square of the state's colour.
QPixmap Muestra(const QColor& color)
{
    QPixmap p(16, 12);
    p.fill(color);
    QPainter pintor(&p);
    pintor.setPen(Qt::black);
    // drawRect draws its right and bottom edges at x + width and y + height, so the size is one
    // less: 15 by 11 reaches the last pixels of the 16 by 12 picture. With the full size those two
    // edges would fall outside.
    pintor.drawRect(0, 0, p.width() - 1, p.height() - 1);
    return p;
}

} // namespace frmGrillaServiciosInterno
} // namespace

frmGrillaServicios::frmGrillaServicios(QWidget* padre)
    : DiagramaAsignacion(padre, QStringLiteral("Diagrama Servicios"),
                         {.Grilla = "grdServicios",
                          .Rotulos = frmGrillaServiciosInterno::kRotulos,
                          .FormLlamador = 1,
                          .CodigoCalidad = "lblCodCal",
                          .MensajesPorCampo = false,
                          .PreguntaUnidad = "El Servicio ya tiene asignado una unidad.  ¿Desea cambiarla?",
                          .IconoPregunta = vb::vbQuestion})
{
    namespace I = frmGrillaServiciosInterno;
    lblAyudaServicio = Control<QLabel>("lblAyudaServicio");
    lblAyudaServicio->setMinimumWidth(lblAyudaServicio->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
    lblEmpresaServicio->hide();
    // Hidden but still in use: Recolorear reads this label's text to know whether the service has
    // a bus.
    lblChasis->setParent(fraParametros);
    lblChasis->hide();
    // Has to come before the layout below and before ConectarFiltros, since both use the controls
    // it creates.
    CrearFiltros();

    fraAsignacion = Control<QGroupBox>("fraAsignacion", QStringLiteral("Asignación"));
    // Makes one legend row, picture and text. The colours are the same constants ColorAsignacion
    // returns, so the legend follows the bars if one is changed.
    const auto leyenda = [this](const QColor& color, const QString& texto) {
        auto* muestra = new QLabel(this);
        muestra->setPixmap(I::Muestra(color));
        return QList<Formulario::Elemento>{muestra, texto};
    };

    namespace F = Formulario;
    F::Poner(fraAsignacion, F::Campos(QList<QList<F::Elemento>>{leyenda(I::kCompleta, QStringLiteral("Completa")),
                                                                 leyenda(I::kParcial, QStringLiteral("Parcial")),
                                                                 leyenda(I::kNada, QStringLiteral("Nada"))})
                                .Margenes(6)
                                .Espaciado(6, 2));
    PonerDatos(F::Campos({{"Servicio", lblServicio},
                          {"Fecha Salida", lblFecha},
                          {"Calidad", lblCalidad},
                          {cmdAsignarInterno, F::Fila({F::Control(lblInterno).Estira(1), lblEmpresaChasis})}})
                   .Espaciado(4, 2),
               {cmdAsignarPersonal, cmdImprimir});
    auto* lblServicioFiltro = new QLabel(QStringLiteral("&Servicio"), this);
    // The buddy is what makes Alt+S on the label move the focus to the service box.
    lblServicioFiltro->setBuddy(TE_Sercod);
    F::Poner(this, F::Columna({
        F::Fila({F::Campos({{"&Desde", F::Fila({Te_fec_desde, txtHoraDesde, cmdIgual}).Espaciado(2), optTipoFecha[0],
                              lblServicioFiltro},
                             {"&Hasta", F::Fila({TE_fec_hasta, txtHoraHasta, F::Estirar()}).Espaciado(2), optTipoFecha[1],
                              TE_Sercod}})
                     .Espaciado(6, 2),
                 F::Campos({{chkTodos, chkRefuerzos}, {chkActivos, chkVaciosDeLinea}, {chkInactivos, chkFueraLinea}})
                     .Espaciado(6, 0)
                     .EstiraColumna(1, 0),
                 F::Columna({cmdFiltrosGeograficos, B_Buscar}), F::Estirar(), fraEmpresa})
            .Espaciado(10),
        F::Fila({lblFechaHora, lblAyudaServicio, F::Estirar()}),
        F::Control(Grilla).Estira(1),
        F::Fila({F::Control(fraDatos).Estira(1), fraAsignacion, fraBotones}),
    }).Margenes(6).Espaciado(4));

    ConectarFiltros();
    connect(cmdImprimir, &QPushButton::clicked, this, &frmGrillaServicios::cmdImprimir_Click);
    connect(Grilla, &GrillaDiagrama::CambioCelda, this, &frmGrillaServicios::Seleccion);
    connect(Grilla, &GrillaDiagrama::Salio, lblFechaHora, &QLabel::clear);
    // Without tracking, Qt reports mouse moves only while a button is held. The form and the label
    // need them to clear the hour shown there once the pointer has moved off the grid.
    setMouseTracking(true);
    lblFechaHora->setMouseTracking(true);
    lblFechaHora->installEventFilter(this);
    Grilla->SetColumnaClave(1);
    Grilla->SetTitulos({QStringLiteral("Servicio")});
    // No search has run yet, so there is neither a start date nor a number of days; Buscar
    // prepares the grid again with the real range.
    Grilla->Preparar(QDate(), 0, {15}, 1);
    LimpiarPanel();
    // There is no bar to assign a bus to yet. Seleccion enables the button when the chosen cell
    // holds a key.
    cmdAsignarInterno->setEnabled(false);
}

frmGrillaServicios::~frmGrillaServicios() = default;

void frmGrillaServicios::CrearFiltros()
{
    txtHoraDesde = Control<fpDateTime>("txtHoraDesde");
    txtHoraHasta = Control<fpDateTime>("txtHoraHasta");
    for (fpDateTime* hora : {txtHoraDesde, txtHoraHasta}) {
        hora->SetFormato(QStringLiteral("HH:mm"));
        hora->setMinimumWidth(hora->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 14);
        hora->setMaximumWidth(56);
    }
    // The starting hours cover the whole day, from 00:00 of the first date to 23:59 of the last.
    // ArgumentosBusqueda joins each to its date.
    txtHoraDesde->SetValue(QStringLiteral("00:00"));
    txtHoraHasta->SetValue(QStringLiteral("23:59"));
    TE_Sercod = Control<fpText>("TE_Sercod");
    TE_Sercod->setMaxLength(4);
    TE_Sercod->setMaximumWidth(70);
    TE_Sercod->SetMayusculas(true);
    chkTodos = Control<QCheckBox>("chkTodos", QStringLiteral("&Todos"));
    chkActivos = Control<QCheckBox>("chkActivos", QStringLiteral("Activos"));
    chkInactivos = Control<QCheckBox>("chkInactivos", QStringLiteral("Inactivos"));
    chkRefuerzos = Control<QCheckBox>("chkRefuerzos", QStringLiteral("Refuerzos"));
    chkVaciosDeLinea = Control<QCheckBox>("chkVaciosDeLinea", QStringLiteral("Vacíos de Línea"));
    chkFueraLinea = Control<QCheckBox>("chkFueraLinea", QStringLiteral("Fuera de Línea"));
    optTipoFecha[0] = Control<QRadioButton>("optTipoFecha", QStringLiteral("Comen&zando"));
    optTipoFecha[1] = Control<QRadioButton>("optTipoFecha", QStringLiteral("Termin&ando"));
    for (int i = 0; i < 2; ++i)
        optTipoFecha[i]->setProperty("Index", i);
    optTipoFecha[0]->setChecked(true);
    cmdFiltrosGeograficos = Control<QPushButton>("cmdFiltrosGeograficos", QStringLiteral("Filtros "));
    cmdFiltrosGeograficos->setMinimumWidth(90);
    // Lets eventFilter see the button's palette changes, from which its bold and underlined look
    // follows.
    cmdFiltrosGeograficos->installEventFilter(this);

    picFiltrosGeograficos = Control<QFrame>("picFiltrosGeograficos");
    picFiltrosGeograficos->setFrameShape(QFrame::Panel);
    picFiltrosGeograficos->setFrameShadow(QFrame::Raised);
    picFiltrosGeograficos->setLineWidth(2);
    picFiltrosGeograficos->setAutoFillBackground(true);
    cmdCancelarFiltroGeografico = Control<QPushButton>("cmdCancelarFiltroGeografico", QStringLiteral("Aceptar"));
    cmdCancelarFiltroGeografico->setToolTip(QStringLiteral("Aceptar filtros geográficos (ALT-A / ESC)"));
    cmdLimpiarFiltrosGeograficos = Control<QPushButton>("cmdLimpiarFiltrosGeograficos", QStringLiteral("Limpiar"));
    cmdLimpiarFiltrosGeograficos->setToolTip(QStringLiteral("Limpia los filtros geográficos (ALT-L)"));
    // The hints carry accented letters, so they are read as UTF-8 explicitly.
    const auto combo = [this](const char* nombre, const char* ayuda, int ancho) {
        CuadroCombo* c = Control<CuadroCombo>(nombre);
        c->setToolTip(QString::fromUtf8(ayuda));
        c->setMinimumWidth(ancho);
        return c;
    };
    cboRegionOrigen = combo("cboRegionOrigen", "CTRL-S para la selección de regiones", 170);
    cboRegionDestino = combo("cboRegionDestino", "CTRL-S para la selección de regiones", 170);
    cmbParadaOrigen = combo("cmbParadaOrigen", "CTRL-S para la selección de paradas", 210);
    cmbParadaDestino = combo("cmbParadaDestino", "CTRL-S para la selección de paradas", 210);
    cmbParadaPasaPor = combo("cmbParadaPasaPor", "CTRL-S para la selección de paradas", 210);
    cmbLineas = combo("cmbLineas", "CTRL-S para la selección de lineas", 170);
    cmbGruposServicios = combo("cmbGruposServicios", "CTRL-S para la Selección de Grupos de Servicios", 170);
    cmbPool = combo("cmbPool", "CTRL-S para la selección de pool", 170);
    cmdSeleccionarPunto1 = Control<QPushButton>("cmdSeleccionarPunto1");
    cmdSeleccionarPunto2 = Control<QPushButton>("cmdSeleccionarPunto2");
    cmdSeleccionarParadaOrigen = Control<QPushButton>("cmdSeleccionarParadaOrigen");
    cmdSeleccionarParadaDestino = Control<QPushButton>("cmdSeleccionarParadaDestino");
    cmdSeleccionarParadaPasaPor = Control<QPushButton>("cmdSeleccionarParadaPasaPor");
    cmdSeleccionarLineas = Control<QPushButton>("cmdSeleccionarLineas");
    cmSeleccionarGruposServicios = Control<QPushButton>("cmSeleccionarGruposServicios");
    cmdSeleccionarPool = Control<QPushButton>("cmdSeleccionarPool");
    // The panel becomes the parent of its controls so that they move, show and hide with it. The
    // combos are taken from CombosGeograficos, which is valid only after all eight have been
    // created above.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdCancelarFiltroGeografico, cmdLimpiarFiltrosGeograficos})
        w->setParent(picFiltrosGeograficos);
    for (CuadroCombo* c : CombosGeograficos())
        c->setParent(picFiltrosGeograficos);
    for (QPushButton* b : {cmdSeleccionarPunto1, cmdSeleccionarPunto2, cmdSeleccionarParadaOrigen, cmdSeleccionarParadaDestino,
                           cmdSeleccionarParadaPasaPor, cmdSeleccionarLineas, cmSeleccionarGruposServicios, cmdSeleccionarPool})
        b->setParent(picFiltrosGeograficos);
    namespace F = Formulario;
    F::Poner(picFiltrosGeograficos,
             F::Fila({F::Columna({cmdCancelarFiltroGeografico, cmdLimpiarFiltrosGeograficos, F::Estirar()}),
                      F::Campos({{"Prov. Origen", cboRegionOrigen, cmdSeleccionarPunto1, "Prov. Destino", cboRegionDestino,
                                  cmdSeleccionarPunto2, "Linea", cmbLineas, cmdSeleccionarLineas},
                                 {"Parada Origen", cmbParadaOrigen, cmdSeleccionarParadaOrigen, "Parada Destino",
                                  cmbParadaDestino, cmdSeleccionarParadaDestino, "Grupo", cmbGruposServicios,
                                  cmSeleccionarGruposServicios},
                                 {"Pasa por", cmbParadaPasaPor, cmdSeleccionarParadaPasaPor, "", F::Elemento(), F::Elemento(),
                                  "&Pool", cmbPool, cmdSeleccionarPool}})
                          .Espaciado(4, 3)
                          .EstiraColumna(1, 0)})
                 .Margenes(6));
    picFiltrosGeograficos->hide();
}

// The one list behind the panel's parenting, the check for an active filter and the clearing. A
// new geographic combo has to be added here, or its text would neither mark the filter as active
// nor be cleared.
QList<CuadroCombo*> frmGrillaServicios::CombosGeograficos() const
{
    return {cboRegionOrigen, cboRegionDestino, cmbParadaOrigen, cmbParadaDestino, cmbParadaPasaPor, cmbLineas,
            cmbGruposServicios, cmbPool};
}

void frmGrillaServicios::ConectarFiltros()
{
    for (QCheckBox* c : {chkTodos, chkActivos, chkInactivos, chkRefuerzos, chkVaciosDeLinea, chkFueraLinea})
        connect(c, &QCheckBox::toggled, this, [this, c](bool marcada) {
            // Only checking a box triggers the clearing. Interruptor unchecks the others, which
            // fires this signal again with false, and the chain ends there.
            if (marcada)
                Interruptor(c);
        });
    connect(TE_Sercod, &QLineEdit::textChanged, this, [this](const QString& texto) {
        // This return protects the check boxes. Checking Activos makes Interruptor clear the
        // service code, which arrives here as an empty text; going on would uncheck Activos again
        // at once.
        if (texto.isEmpty())
            return;
        cboRegionOrigen->setEditText(QString());
        cboRegionDestino->setEditText(QString());
        for (QCheckBox* c : {chkTodos, chkActivos, chkInactivos})
            c->setChecked(false);
    });
    connect(cmdFiltrosGeograficos, &QPushButton::clicked, this, &frmGrillaServicios::AlternarFiltrosGeograficos);
    connect(cmdCancelarFiltroGeografico, &QPushButton::clicked, this,
            [this] { PanelFlotante::Ocultar(picFiltrosGeograficos, this); });
    connect(cmdLimpiarFiltrosGeograficos, &QPushButton::clicked, this, &frmGrillaServicios::LimpiarFiltrosGeograficos);

    using CB = ComboBusqueda;
    const QString regiones = QStringLiteral("Selección de regiones (CTRL-S sobre el combo)");
    const QString paradas = QStringLiteral("Selección de paradas (CTRL-S sobre el combo)");
    // One row per combo: its search button, the title and hint of the search, how typed text is
    // validated, what Enter does, and whether each edit refreshes the filter mark. Groups and pool
    // have false in the last field, so typing alone does not mark them.
    const struct {
        CuadroCombo* combo;
        QPushButton* boton;
        const char* titulo;
        QString ayuda;
        CB::Validar alEscribir;
        CB::ConEnter enter;
        bool marcaAlEscribir;
    } combos[] = {
        {cboRegionOrigen, cmdSeleccionarPunto1, "Punto 1", regiones, CB::Validar::Opcional, CB::ConEnter::BuscaTexto, true},
        {cboRegionDestino, cmdSeleccionarPunto2, "Punto 2", regiones, CB::Validar::Opcional, CB::ConEnter::BuscaTexto, true},
        {cmbParadaOrigen, cmdSeleccionarParadaOrigen, "ParadaOrigen", paradas, CB::Validar::Codigo, CB::ConEnter::BuscaTexto, true},
        {cmbParadaDestino, cmdSeleccionarParadaDestino, "ParadaDestino", paradas, CB::Validar::Codigo, CB::ConEnter::BuscaTexto, true},
        {cmbParadaPasaPor, cmdSeleccionarParadaPasaPor, "ParadaPasaPor", paradas, CB::Validar::Codigo, CB::ConEnter::BuscaTexto, true},
        {cmbLineas, cmdSeleccionarLineas, "Lineas", QStringLiteral("Selección de lineas (CTRL-S sobre el combo)"),
         CB::Validar::Codigo, CB::ConEnter::BuscaTexto, true},
        {cmbGruposServicios, cmSeleccionarGruposServicios, "Grupos de Servicios",
         QStringLiteral("Selección de Grupos de Servicios (CTRL-S sobre el combo)"), CB::Validar::Nada, CB::ConEnter::Nada, false},
        {cmbPool, cmdSeleccionarPool, "Pool", QStringLiteral("Selección de pool (CTRL-S sobre el combo)"), CB::Validar::Codigo,
         CB::ConEnter::BuscaTexto, false},
    };
    for (const auto& c : combos) {
        ComboBusqueda* union_ = CB::Unir(c.combo, c.boton,
                                         {.Titulo = QString::fromUtf8(c.titulo),
                                          .AyudaBoton = c.ayuda,
                                          .AlEscribir = c.alEscribir,
                                          .Enter = c.enter,
                                          .AlSalir = CB::Salida::VaciaSiInvalido});
        // The lambdas below outlive this loop and its local table, so they capture a copy of the
        // pointer and not the table's row.
        CuadroCombo* combo = c.combo;
        connect(union_, &CB::Elegido, this, &frmGrillaServicios::ActualizarFiltroGeografico);
        connect(union_, &CB::Vaciado, this, &frmGrillaServicios::ActualizarFiltroGeografico);
        connect(combo, &CuadroCombo::LostFocus, this, &frmGrillaServicios::ActualizarFiltroGeografico);
        connect(combo, &QComboBox::activated, this, [this, combo] {
            // A group that is no item goes at once.
            if (combo == cmbGruposServicios && !FuncionesVarias::ComboValidarCodigo(combo))
                combo->setEditText(QString());
            ActualizarFiltroGeografico();
        });
        // With true, the mark follows each change of the text. With false, it waits for Enter (key
        // code 13), a choice from the list, or one of the other signals connected above, such as
        // the loss of focus.
        if (c.marcaAlEscribir)
            connect(combo, &QComboBox::editTextChanged, this, &frmGrillaServicios::ActualizarFiltroGeografico);
        else
            connect(combo, &CuadroCombo::KeyPress, this, [this](int* codigo) {
                if (*codigo == 13)
                    ActualizarFiltroGeografico();
            });
    }
}

void frmGrillaServicios::Interruptor(QCheckBox* casilla)
{
    for (QCheckBox* c : {chkTodos, chkActivos, chkInactivos, chkRefuerzos, chkVaciosDeLinea, chkFueraLinea})
        if (c != casilla)
            c->setChecked(false);
    TE_Sercod->clear();
}

// No field holds this state: the filter is active while the button's text colour differs from the
// form's. Giving the button another text colour for looks would therefore switch the geographic
// arguments on in ArgumentosBusqueda.
bool frmGrillaServicios::FiltroGeograficoActivo() const
{
    return cmdFiltrosGeograficos->palette().color(QPalette::ButtonText) != palette().color(QPalette::ButtonText);
}

// The filter counts as active when at least one combo has text other than blanks. It is called on
// many signals, among them each keystroke in some combos.
void frmGrillaServicios::ActualizarFiltroGeografico()
{
    bool hay = false;
    for (const CuadroCombo* c : CombosGeograficos())
        hay = hay || !c->currentText().trimmed().isEmpty();
    // Leaving when nothing changed spares a palette change, and the event it sends to eventFilter,
    // on each further letter typed.
    if (hay == FiltroGeograficoActivo())
        return;
    QPalette paleta = cmdFiltrosGeograficos->palette();
    // Going back to the form's own colour is what makes FiltroGeograficoActivo answer false again.
    paleta.setColor(QPalette::ButtonText, hay ? ColorDeWindows(255) : palette().color(QPalette::ButtonText));
    cmdFiltrosGeograficos->setPalette(paleta);
}

void frmGrillaServicios::AlternarFiltrosGeograficos()
{
    PanelFlotante::Alternar(
        picFiltrosGeograficos,
        [this] {
            // The size has to be settled first, because the position below depends on the panel's
            // width.
            picFiltrosGeograficos->adjustSize();
            const QPoint boton = cmdFiltrosGeograficos->mapTo(this, QPoint(0, cmdFiltrosGeograficos->height() + 2));
            // Keeps the panel inside the form. With a form 1000 wide, a panel of 900 and the
            // button at 300, the panel goes to 100; if the panel is wider than the form the
            // difference is negative and it goes to 0.
            const int izquierda = std::max(0, std::min(boton.x(), width() - picFiltrosGeograficos->width()));
            picFiltrosGeograficos->move(izquierda, boton.y());
        },
        cboRegionOrigen);
}

void frmGrillaServicios::LimpiarFiltrosGeograficos()
{
    for (CuadroCombo* c : CombosGeograficos())
        c->setEditText(QString());
    // Most combos refresh the mark when their text changes, but groups and pool do not, so the
    // explicit call is needed when one of those held the last text.
    ActualizarFiltroGeografico();
    // The focus moves only while the panel is open; a hidden combo could not take it.
    if (!picFiltrosGeograficos->isHidden())
        cboRegionOrigen->setFocus();
}

bool frmGrillaServicios::eventFilter(QObject* objeto, QEvent* evento)
{
    // The opener writes the flag as the button's colour: its second look follows.
    if (objeto == cmdFiltrosGeograficos && evento->type() == QEvent::PaletteChange) {
        QFont fuente = cmdFiltrosGeograficos->font();
        const bool activo = FiltroGeograficoActivo();
        // The bold flag tells whether the look is already applied, so palette changes that leave
        // the state as it was do not set the font again.
        if (fuente.bold() != activo) {
            fuente.setBold(activo);
            fuente.setUnderline(activo);
            cmdFiltrosGeograficos->setFont(fuente);
        }
    } else if (objeto == lblFechaHora && evento->type() == QEvent::MouseMove) {
        lblFechaHora->clear();
    }
    // The event goes on to the base class in each case; nothing is swallowed here.
    return DiagramaAsignacion::eventFilter(objeto, evento);
}

void frmGrillaServicios::mouseMoveEvent(QMouseEvent* evento)
{
    lblFechaHora->clear();
    DiagramaAsignacion::mouseMoveEvent(evento);
}

void frmGrillaServicios::keyPressEvent(QKeyEvent* evento)
{
    // The geographic panel takes Escape, Alt+A and Alt+L while it shows.
    if (!picFiltrosGeograficos->isHidden()) {
        const bool alt = evento->modifiers() & Qt::AltModifier;
        if (evento->key() == Qt::Key_Escape || (alt && evento->key() == Qt::Key_A)) {
            // The keys click the buttons, so keyboard and mouse share one path. The button texts
            // carry no mnemonic, so Alt+A and Alt+L depend on this code. The return keeps the key
            // from the base class, which gets it when the panel is hidden.
            cmdCancelarFiltroGeografico->click();
            return;
        }
        if (alt && evento->key() == Qt::Key_L) {
            cmdLimpiarFiltrosGeograficos->click();
            return;
        }
    }
    DiagramaAsignacion::keyPressEvent(evento);
}

bool frmGrillaServicios::Form_Load()
{
    // This label holds the key of the chosen cell, and the detail and assignment steps read it
    // back, so it starts empty.
    lblInfo->clear();
    AjustarVentana();
    return true;
}

// ---- search

QStringList frmGrillaServicios::ArgumentosBusqueda() const
{
    // While the filter is inactive, the provinces, stops, line and group go as empty strings. The
    // pool is read on its own, by whether its combo has text.
    const bool geo = FiltroGeograficoActivo();
    const auto primeros = [geo](const CuadroCombo* c, int n) { return geo ? c->currentText().left(n) : QString(); };
    const auto marca = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QString(); };
    // Inactivos gives "IN" and Activos "AC"; otherwise the state stays empty and does not restrict
    // the search. Vacíos de Línea also leaves it empty, whatever the other two boxes say.
    QString estado;
    if (!chkVaciosDeLinea->isChecked())
        estado = chkInactivos->isChecked() ? QStringLiteral("IN") : chkActivos->isChecked() ? QStringLiteral("AC") : QString();
    // Dates go month first with the hour behind: 5 March 2024 at 00:00 becomes "03/05/2024 00:00".
    const QString formato = QStringLiteral("MM/dd/yyyy");
    // The arguments are positional. Llenar passes them on in this order and cmdImprimir_Click
    // replaces entry 0, so an insertion has to be matched in the search procedure and in the
    // report.
    return {lblEmpresa->text(),
            Te_fec_desde->Fecha().toString(formato) + u' ' + txtHoraDesde->text(),
            TE_fec_hasta->Fecha().toString(formato) + u' ' + txtHoraHasta->text(),
            TE_Sercod->text().trimmed(),
            primeros(cboRegionOrigen, 3),
            primeros(cboRegionDestino, 3),
            primeros(cmbParadaOrigen, 3),
            primeros(cmbParadaDestino, 3),
            primeros(cmbParadaPasaPor, 3),
            primeros(cmbLineas, 4),
            estado,
            geo ? QStringLiteral("1") : QStringLiteral("0"),
            marca(chkVaciosDeLinea),
            marca(chkRefuerzos),
            cmbPool->currentText().trimmed().isEmpty() ? QString() : FuncionesVarias::ComboObtenerCodigo(cmbPool),
            marca(chkFueraLinea),
            geo ? FuncionesVarias::ComboObtenerCodigo(cmbGruposServicios) : QString(),
            Agencia};
}

void frmGrillaServicios::Buscar()
{
    if (!ValidarFechas())
        return;
    // A search needs a service code or one of the six boxes. The geographic filters do not count
    // here: with those alone the message appears and the diagram on screen stays as it was.
    bool alguno = !TE_Sercod->text().trimmed().isEmpty();
    for (const QCheckBox* c : {chkTodos, chkInactivos, chkActivos, chkVaciosDeLinea, chkRefuerzos, chkFueraLinea})
        alguno = alguno || c->isChecked();
    if (!alguno) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("Tiene que seleccionar: Todos, Activos, Inactivos, un Servicio o Vacíos de Línea "));
        return;
    }
    TomarRango();
    // The selected bar is about to disappear, so the bus button waits until Seleccion finds
    // another.
    cmdAsignarInterno->setEnabled(false);
    grdCaminos->SetMaxRows(0);
    // Drawing is held back while the blocks are painted one by one. Llenar reports its failures by
    // returning, so control comes back here and drawing is switched on again.
    Grilla->SetReDraw(false);
    Grilla->Preparar(FechaDesde, CantidadDias(), {15}, 1);
    Llenar();
    Grilla->SetReDraw(true);
}

void frmGrillaServicios::Llenar()
{
    namespace I = frmGrillaServiciosInterno;
    Llamada llamada(QStringLiteral("Servicios_Diagrama_Grilla4"));
    for (const QString& argumento : ArgumentosBusqueda())
        llamada.Texto(argumento);
    // Checked before the query runs: a call that could not be built shows its reason and leaves
    // the grid with a single row.
    if (!llamada.Valida()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ha ocurrido un error durante la carga de servicios:\r\r") + llamada.Falla());
        Grilla->SetMaxRows(1);
        return;
    }
    CursorEspera espera;
    ClsAplicacion& app = *Aplicacion();
    if (app.ConsultarSQL(llamada)) {
        const Resultado datos(app);
        // The column positions are looked up by name once, outside the loop, because each row
        // reads them again.
        const int cServ = datos.Columna("Serv"), cCadena = datos.Columna("Cadena"), cChofer1 = datos.Columna("Chofer1"),
                  cChofer2 = datos.Columna("Chofer2"), cAzafata = datos.Columna("Azafata"), cChasis = datos.Columna("Chasis"),
                  cLleva = datos.Columna("LlevaAzafata"), cCol1 = datos.Columna("Col1"), cCol2 = datos.Columna("Col2"),
                  cFuera = datos.Columna("Fuera"), cVacio = datos.Columna("VacioLinea");
        QString rotulo;
        int filaRotulada = 0;   // the row last given the label
        for (int r = 1; r <= datos.Filas(); ++r) {
            // A row needs a number in both columns. The second is not even read when the first
            // fails, and such a row is skipped without stopping the load.
            const std::optional<int> c1 = Numero(datos.Vista(cCol1, r));
            const std::optional<int> c2 = c1 ? Numero(datos.Vista(cCol2, r)) : std::nullopt;
            if (!c1 || !c2)
                continue;
            const int col1 = *c1, col2 = *c2;
            // A bar with both ends negative is dropped. With just one negative end it goes on to
            // CeldasDeBarra, which gives the cells to paint or refuses the row.
            if (col1 < 0 && col2 < 0)
                continue;
            int inicio, fin;
            if (!CeldasDeBarra(col1, col2, &inicio, &fin))
                continue;
            // Rows come by label: one text serves while the label lasts.
            if (const QStringView serv = datos.Vista(cServ, r); serv != rotulo) {
                rotulo = serv.toString();
                filaRotulada = 0;
            }
            // Bars of one service share a row while there is room between inicio and fin. A result
            // of 0 means no row has it: two rows are added and the last one is used, so from 5
            // rows the bar goes to row 7 and row 6 stays as a gap.
            int fila = FilaConLugar(rotulo, inicio, fin);
            if (fila == 0) {
                Grilla->SetMaxRows(Grilla->MaxRows() + 2);
                fila = Grilla->MaxRows();
            }
            // Several bars in a row can land on the same line, so its label is written only when
            // the line changes.
            if (fila != filaRotulada) {
                Grilla->SetTexto(1, fila, rotulo);
                filaRotulada = fila;
            }
            const bool fuera = SinBlancos(datos.Vista(cFuera, r)) == QLatin1String("1");
            const bool vacio = I::Verdadero(datos.Vista(cVacio, r));
            // An empty run takes precedence: a service with both marks gets the blue label, not
            // the red one. With neither mark the label's colours are left alone.
            if (vacio)
                Grilla->SetColoresRotulo(1, fila, I::kVacioDeLinea, Qt::white);
            else if (fuera)
                Grilla->SetColoresRotulo(1, fila, I::kFueraDeLinea, Qt::white);
            const QColor color =
                ColorAsignacion(EstadoAsignacion(datos.Vista(cChofer1, r), datos.Vista(cChofer2, r), datos.Vista(cAzafata, r),
                                                 datos.Vista(cChasis, r), I::Verdadero(datos.Vista(cLleva, r))));
            // The Cadena text stored with the block is the key of the bar. Seleccion reads it back
            // to load the detail and AyudaDeCelda cuts the service code out of it.
            Grilla->PintarBloque(fila, inicio, fin, color, color, datos.Vista(cCadena, r));
        }
    }
    // One more row is added below the last bar, also when the query returned false.
    Grilla->SetMaxRows(Grilla->MaxRows() + 1);
    InformarDudosos();
}

// ---- colours

frmGrillaServicios::Asignacion frmGrillaServicios::EstadoAsignacion(QStringView chofer1, QStringView chofer2, QStringView azafata,
                                                                    QStringView chasis, bool llevaAzafata)
{
    const QStringView c1 = SinBlancos(chofer1), c2 = SinBlancos(chofer2), az = SinBlancos(azafata);
    const QStringView incompleto = u"TramosI";
    // "TramosI" in any of the three crew fields settles the result as partial, even with
    // everything else assigned. The hostess field is tested here whether or not the service
    // carries one.
    if (c1 == incompleto || c2 == incompleto || az == incompleto)
        return Asignacion::Parcial;
    const bool conductor1 = !c1.isEmpty(), conductor2 = !c2.isEmpty(), unidad = !SinBlancos(chasis).isEmpty();
    // A hostess counts only if the service carries one. A hostess on a service that carries none,
    // with no drivers and no bus, still gives Nada.
    const bool auxiliar = llevaAzafata && !az.isEmpty();
    if (!conductor1 && !conductor2 && !unidad && !auxiliar)
        return Asignacion::Nada;
    // Two drivers and a bus are complete when no hostess is needed. If one is needed and missing,
    // or there is just one driver with a bus, the result falls through to partial.
    if (conductor1 && conductor2 && unidad && (!llevaAzafata || auxiliar))
        return Asignacion::Completa;
    return Asignacion::Parcial;
}

QColor frmGrillaServicios::ColorAsignacion(Asignacion estado)
{
    namespace I = frmGrillaServiciosInterno;
    switch (estado) {
    case Asignacion::Completa: return I::kCompleta;
    case Asignacion::Parcial: return I::kParcial;
    case Asignacion::Nada: break;
    }
    // Nada leaves the switch and ends here, so an unexpected value would also get the colour of an
    // unassigned service.
    return I::kNada;
}

// ---- selection and detail

void frmGrillaServicios::AyudaDeCelda(int col, int fila)
{
    if (fila < 0 || fila > Grilla->MaxRows() || col < Grilla->Rotulos() + 1)
        return;
    // Takes four characters of the key starting at the fourth: "ABC1234XYZ" shows "1234". A cell
    // without text empties the label.
    lblAyudaServicio->setText(Grilla->Texto(col, fila).mid(3, 4));
}

void frmGrillaServicios::Seleccion(int col, int fila)
{
    // The label column and the heading row hold no bars, so moving there leaves the panel as it
    // was.
    if (col <= 1 || fila <= 0)
        return;
    MostrarHora(col, fila);
    const QString clave = Grilla->Texto(col, fila);
    // Set before the detail is loaded, because DetalleFueraDeLinea and DespuesDeAsignar take the
    // key from this label.
    lblInfo->setText(clave);
    if (!clave.trimmed().isEmpty()) {
        cmdAsignarInterno->setEnabled(true);
        // Cells of one bar share its key, so moving along the bar does not query again.
        if (clave != ClaveCargada) {
            CargarDetalle(clave);
            // Keeps the bar's first and last column, and FilaBarra its row, so that Recolorear can
            // repaint it after an assignment.
            Grilla->Extension(col, fila, &PrimeraColumnaBarra, &UltimaColumnaBarra);
            FilaBarra = fila;
            ClaveCargada = clave;
            Grilla->setFocus();
        }
        return;
    }
    LimpiarPanel();
    // A free cell forgets the key as well; otherwise going back to the same bar would find it
    // already loaded and leave the panel empty.
    ClaveCargada.clear();
    cmdAsignarInterno->setEnabled(false);
    grdCaminos->SetMaxRows(0);
    grdRecorrido->SetMaxRows(0);
}

Llamada frmGrillaServicios::LlamadaDetalle(const QString& clave) const
{
    return Llamada(QStringLiteral("Servicios_Diagrama_Consulta2")).Texto(clave);
}

QList<QLabel*> frmGrillaServicios::EtiquetasDelPanel() const
{
    return DiagramaAsignacion::EtiquetasDelPanel()
           << lblEstado << lblCodCalidad << lblCodCamino << lblCantAsientos << lblEmpresaPlano;
}

QString frmGrillaServicios::EmpresaServicioDialogo() const { return EmpresaDeLlamadas(); }

void frmGrillaServicios::DetalleFueraDeLinea()
{
    ClsAplicacion& app = *Aplicacion();
    // The result's values go to the form's controls through AsignarDatos, and the rows below are
    // then built from the lblFuera labels, so this has to run first.
    if (app.ConsultarSQLMR(false, Llamada(QStringLiteral("Servicios_Diagrama_Consulta_FL")).Texto(lblInfo->text()), false))
        app.AsignarDatos(this, false);
    // The body is empty because the call itself does the work: it is repeated until no further
    // result is reported.
    while (app.HayMasResultados()) {
    }
    // Two rows stand for the whole trip: the origin with its departure time, then the destination
    // with its arrival time.
    grdCaminos->SetMaxRows(2);
    grdCaminos->SetMaxCols(3);
    grdCaminos->SetText(2, 1, lblFueraOrigen->text());
    grdCaminos->SetText(2, 2, lblFueraDestino->text());
    // Tries the formats in turn and keeps the hour of the first that matches the whole text:
    // "2024-03-05 14:30:00.000" gives "14:30". A text that fits none, an empty one included, is
    // shown as it came.
    const auto hora = [](const QString& texto) {
        for (const char* formato : {"dd/MM/yyyy HH:mm", "dd/MM/yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss"}) {
            const QDateTime d = QDateTime::fromString(texto.trimmed(), QLatin1String(formato));
            if (d.isValid())
                return d.toString(QStringLiteral("HH:mm"));
        }
        return texto;
    };
    grdCaminos->SetText(3, 1, hora(lblFueraFechaSalida->text()));
    grdCaminos->SetText(3, 2, hora(lblFueraFechaLlegada->text()));
}

void frmGrillaServicios::DespuesDeAsignar(bool unidad)
{
    // Only a bus change on an out of line service takes its own query; a crew change, or a service
    // of the line, reloads the usual detail.
    if (unidad && lblFueraDeLinea->text().trimmed() == QLatin1String("1"))
        DetalleFueraDeLinea();
    else
        CargarDetalle(lblInfo->text());
    // Comes after the reload, since the new colour is worked out from the labels the reload fills.
    Recolorear();
}

void frmGrillaServicios::Recolorear()
{
    // Without a remembered bar there is nothing to repaint.
    if (FilaBarra < 1 || PrimeraColumnaBarra < 1)
        return;
    // Applies the same rule as Llenar, with the panel's labels in place of the query's columns, so
    // one bar changes without a new search. When the missing second driver is added to a service
    // with a bus and no hostess to carry, yellow turns to green.
    const QColor color = ColorAsignacion(EstadoAsignacion(lblLegConductor1->text(), lblLegConductor2->text(), lblLegAzafata->text(),
                                                          lblChasis->text(), lblLlevaAzafata->text().trimmed() == QLatin1String("1")));
    Grilla->Recolorear(FilaBarra, PrimeraColumnaBarra, UltimaColumnaBarra, color, color);
}

// ---- printing

void frmGrillaServicios::cmdImprimir_Click()
{
    // The filters are read as they stand now, which may differ from those of the diagram on screen
    // if they were changed after the last search.
    QStringList parametros = ArgumentosBusqueda();
    // The search sends the full company text, while the report gets its first three characters.
    parametros[0] = lblEmpresa->text().left(3);
    Imprimir(QStringLiteral("ServiciosDiagramaReporte.rpt"), parametros);
}

ZOLM_VENTANA(frmGrillaServicios)

#include "moc_frmGrillaServicios.cpp"
