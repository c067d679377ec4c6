/*
 * Draws and edits the seat map of a bus as two decks of cells, where seats are typed as numbers,
 * fixtures and classes are dragged in, and cells are moved, painted or thrown in the bin. What a
 * cell is comes from its background colour; a seat's class is kept beside the grids in
 * m_calidades, by deck and cell. ModoCalidad switches the decks between typing and block painting.
 * A press makes the cell or row active before the drag begins, and the drop reads it back from
 * there, so that order must hold.
 */
#include "frmPlanoMicro3.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "ui/ColorWindows.h"
#include "ui/ComboQueRecarga.h"
#include "ui/clsDistribucion.h"
#include "platform/Arrastre.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/TeclasVb.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmPlanoMicro3Interno {

// The fixtures a deck takes: the code a drop writes into the cell and the name shown.
struct Agregado {
    const char* codigo;
    const char* nombre;
};
// Both tables must keep the same length and row order: SetAgregadosAnteriores swaps the codes row
// by row and leaves the names as the constructor wrote them.
constexpr Agregado kAgregados[] = {
    {"Esc", "Escalera"}, {"TV", "Televisor"}, {"WC", "Baño"}, {"Aux", "Auxiliar"},
    {"Tel", "Teléfono"}, {"Bar", "Bar"},      {"Pue", "Puerta"},
};
// The same fixtures as the earlier designer wrote them.
constexpr Agregado kAgregadosAnteriores[] = {
    {"Esc", "Escalera"}, {"TV", "Televisor"}, {"Bano", "Baño"}, {"Aux", "Auxiliar"},
    {"Tel", "Teléfono"}, {"Bar", "Bar"},      {"Puer", "Puerta"},
};

// Shared by the decks and the drag pictures, so a dragged cell looks like the one it left.
QFont FuenteCelda()
{
    QFont f = QApplication::font();
    f.setBold(true);
    return f;
}

// A cell as it looks on the deck, for drag pictures.
QPixmap ImagenCelda(const QColor& fondo, const QColor& tinta, const QString& texto)
{
    QPixmap imagen(34, 26);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(fondo);
    // The half pixel offset puts the one pixel outline on pixel centres, which keeps it sharp
    // under antialiasing and inside the 34 by 26 picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, 33, 25), 4, 4);
    p.setPen(tinta);
    p.setFont(FuenteCelda());
    p.drawText(imagen.rect(), Qt::AlignCenter, texto);
    return imagen;
}

QPixmap ImagenAgregado(const QString& codigo)
{
    return ImagenCelda(ColorDeWindows(frmPlanoMicro3::kColorAgregado), Qt::white, codigo);
}

// A class shows as the colour of the letters; the background stays that of a seat, because a
// different background would make the cell another kind.
QPixmap ImagenCalidad(qint32 color)
{
    return ImagenCelda(ColorDeWindows(frmPlanoMicro3::kColorButaca), ColorDeWindows(color), QStringLiteral("Aa"));
}

QPixmap ImagenPapelera()
{
    QPixmap imagen(44, 52);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor borde(70, 70, 70);
    p.setPen(QPen(borde, 2));
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(16, 3, 12, 5), 2, 2);       // handle
    p.drawRoundedRect(QRectF(4, 8, 36, 6), 2, 2);        // lid
    QPainterPath cuerpo;
    cuerpo.moveTo(8, 16);
    cuerpo.lineTo(36, 16);
    cuerpo.lineTo(33, 49);
    cuerpo.lineTo(11, 49);
    cuerpo.closeSubpath();
    p.setBrush(QColor(170, 170, 170));
    p.drawPath(cuerpo);
    for (int x : {15, 22, 29})
        p.drawLine(QPointF(x, 21), QPointF(x, 44));
    return imagen;
}

// Formats the code column alone, so each row of the list shows its fixture in the colours it will
// have on the deck.
void CeldaAgregadoEnLista(vaSpread* g, int fila)
{
    g->Celda(1, fila)
        .SetBackColor(ColorDeWindows(frmPlanoMicro3::kColorAgregado))
        .SetForeColor(Qt::white)
        .SetFontBold(true)
        .SetTypeHAlign(AlineacionH::Centro);
}

} // namespace frmPlanoMicro3Interno
} // namespace

frmPlanoMicro3::frmPlanoMicro3(QWidget* padre)
    : Ventana(padre, QStringLiteral("Diseño de Planos de Asientos"), QStringLiteral("Plano Micro"))
{
    namespace I = frmPlanoMicro3Interno;

    FrPrincipal = Control<QFrame>("FrPrincipal");
    FrPrincipal->setFrameShape(QFrame::StyledPanel);
    txtCodigo = Control<fpText>("txtCodigo");
    txtCodigo->setMaxLength(2);
    txtCodigo->SetMayusculas(true);
    txtCodigo->SetCaracteresRechazados(QStringLiteral("'~ "));
    cboDistribucion = Control<QComboBox>("cboDistribucion");
    cboDistribucion->hide();
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(8);
    txtComentario = Control<fpText>("txtComentario");
    txtComentario->setMaxLength(30);
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtEmpresa->hide();
    numPiso1 = Control<fpLongInteger>("numPiso1");
    numPiso2 = Control<fpLongInteger>("numPiso2");
    numAsientos = Control<fpLongInteger>("numAsientos");
    // These three are results, filled by ContarAsientos from the decks, so they take neither
    // typing nor focus.
    for (fpLongInteger* n : {numPiso1, numPiso2, numAsientos}) {
        n->setReadOnly(true);
        n->setFocusPolicy(Qt::NoFocus);
        n->setMaximumWidth(60);
    }
    numAsientos->setToolTip(QStringLiteral("Total de asientos"));
    numMaximoParados = Control<fpLongInteger>("numMaximoParados");
    numMaximoParados->SetRango(0, 9999);   // standing passengers
    numMaximoParados->setMaximumWidth(60);
    chkAnulado = Control<QCheckBox>("chkAnulado", QStringLiteral("Anulado"));
    chkDoble = Control<QCheckBox>("chkDoble", QStringLiteral("Doble Piso"));
    optNormal = Control<QRadioButton>("optNormal", QStringLiteral("Normal"));
    optIntermedia = Control<QRadioButton>("optIntermedia", QStringLiteral("Intermedia"));
    optGrande = Control<QRadioButton>("optGrande", QStringLiteral("Grande"));
    optNormal->setChecked(true);

    fraAlta = Control<QGroupBox>("fraAlta", QStringLiteral("Plano Planta Unica"));
    fraBaja = Control<QGroupBox>("fraBaja", QStringLiteral("Plano Planta Baja"));
    sprPlanoAlta = Control<vaSpread>("sprPlanoAlta");
    sprPlanoBaja = Control<vaSpread>("sprPlanoBaja");
    for (vaSpread* g : {sprPlanoAlta, sprPlanoBaja}) {
        g->SetDisplayColHeaders(false);
        g->SetDisplayRowHeaders(false);
        g->SetSelectBlockOptions(0);
        g->setFont(I::FuenteCelda());
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The decks begin without cells. The first DimensionarGrilla then sees every cell as
        // gained and formats it as empty.
        g->SetMaxCols(0);
        g->SetMaxRows(0);
    }

    grdAgregados = Control<vaSpread>("grdAgregados");
    grdAgregados->SetMaxCols(2);
    grdAgregados->SetMaxRows(int(std::size(I::kAgregados)));
    grdAgregados->SetDisplayColHeaders(false);
    grdAgregados->SetDisplayRowHeaders(false);
    grdAgregados->SetOperationMode(ModoOperacion::Fila);
    grdAgregados->Celdas(-1, -1, -1, -1).SetLock(true);
    grdAgregados->SetColWidth(1, 5);
    grdAgregados->SetColWidth(2, 12);
    grdAgregados->setToolTip(QStringLiteral("Arrastre un elemento hasta una celda vacía del plano"));
    // Grid rows count from 1 and the table from 0, hence the fila - 1.
    for (int fila = 1; fila <= grdAgregados->MaxRows(); ++fila) {
        grdAgregados->SetText(1, fila, QString::fromUtf8(I::kAgregados[fila - 1].codigo));
        grdAgregados->SetText(2, fila, QString::fromUtf8(I::kAgregados[fila - 1].nombre));
        I::CeldaAgregadoEnLista(grdAgregados, fila);
    }
    // The list is sized to show all its rows and both columns without scrolling. The widths 5 and
    // 12 are the ones set above and must change together with them.
    grdAgregados->setFixedSize(grdAgregados->PixelesDeAncho(5) + grdAgregados->PixelesDeAncho(12) + 2 * grdAgregados->frameWidth(),
                               grdAgregados->MaxRows() * grdAgregados->verticalHeader()->defaultSectionSize() +
                                   2 * grdAgregados->frameWidth());

    picBorrar = Control<QLabel>("picBorrar");
    picBorrar->setPixmap(I::ImagenPapelera());
    picBorrar->setAlignment(Qt::AlignCenter);
    picBorrar->setToolTip(QStringLiteral("Arrastre hasta aquí una celda del plano para vaciarla"));
    // Drops on the bin arrive through this receiver's DragDrop signal, connected further down, and
    // not through the label itself.
    auto* receptorPapelera = new Plataforma::ReceptorArrastre(picBorrar);

    fraColor = Control<QFrame>("fraColor");
    fraColor->setFrameShape(QFrame::Box);
    fraColor->setFixedSize(28, 22);
    fraColor->setAutoFillBackground(true);
    m_colorMuestra = QColor(255, 255, 255);
    {
        QPalette p = fraColor->palette();
        p.setColor(QPalette::Window, m_colorMuestra);
        fraColor->setPalette(p);
    }
    cmdColor = Control<QPushButton>("cmdColor", QStringLiteral("Elegir Color"));
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("Aplicar Color"));

    fraCalidad = Control<QGroupBox>("fraCalidad", QStringLiteral("Calidades"));
    grdCalidades = Control<vaSpread>("grdCalidades");
    grdCalidades->SetDisplayRowHeaders(false);
    grdCalidades->setMinimumHeight(120);
    grdCalidades->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCalidades->setToolTip(QStringLiteral("Arrastre una calidad hasta una butaca"));
    cmdAplicarCalidad = Control<QPushButton>("cmdAplicarCalidad", QStringLiteral("A&plicar Calidad "));
    cmdAplicarTodo = Control<QPushButton>("cmdAplicarTodo", QStringLiteral("Aplicar Calidad a &Todas las Butacas"));

    SSFrame1 = Control<QFrame>("SSFrame1");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdVolver->hide();

    // ---- layout: the header fields on top, the decks and the tools below, the commands last
    namespace F = Formulario;
    txtCodigo->setMaximumWidth(50);
    txtComentario->setMinimumWidth(FuncionesVarias::TwipsAPixeles(2400, this, Qt::Horizontal));
    fraAlta->setMinimumWidth(FuncionesVarias::TwipsAPixeles(2600, this, Qt::Horizontal));
    fraBaja->setMinimumWidth(FuncionesVarias::TwipsAPixeles(2600, this, Qt::Horizontal));
    F::Marco(FrPrincipal, F::Campos({
        {"Codigo:", F::Fila({txtCodigo, cboDistribucion}), "Nombre:", txtDescripcion, "Comentario:",
         F::Control(txtComentario).Ocupa(3)},
        {F::Elemento("Asientos Planta Alta:").Ocupa(2), numPiso1, "Asientos Planta Baja:", numPiso2,
         F::Fila({"Total:", numAsientos, F::Estirar()}), "Maximo Parados:", numMaximoParados},
        {F::Fila({chkAnulado, chkDoble, F::Espacio(20), optNormal, optIntermedia, optGrande, F::Estirar()}).Ocupa(8)},
    }).EstiraColumna(5, 1));
    for (auto [marco, grilla] : {std::pair{fraAlta, sprPlanoAlta}, std::pair{fraBaja, sprPlanoBaja}})
        F::Marco(marco, F::Columna({F::Control(grilla).Alinea(Qt::AlignHCenter | Qt::AlignTop), F::Estirar()}));
    F::Marco(fraCalidad, F::Columna({F::Control(grdCalidades).Estira(1).Alinea(Qt::AlignHCenter), cmdAplicarCalidad,
                                     cmdAplicarTodo}));
    F::Marco(SSFrame1, F::Botones({}, {cmdAceptar, cmdCancelar, cmdVolver}).Margenes(0));
    // Fixtures beside the bin and the colours; the classes below.
    const F::Elemento herramientas = F::Campos({
        {F::Control(grdAgregados).Alinea(Qt::AlignTop),
         F::Columna({F::Control(picBorrar).Alinea(Qt::AlignHCenter), F::Fila({fraColor, F::Control(cmdColor).Estira(1)}),
                     cmdAplicar, F::Estirar()})},
        {F::Control(fraCalidad).Ocupa(2)},
    }).EstiraColumna(1, 0).EstiraFila(1, 1);
    F::Poner(this, F::Columna({
        FrPrincipal,
        F::Fila({F::Control(fraAlta).Alinea(Qt::AlignTop), F::Control(fraBaja).Alinea(Qt::AlignTop), herramientas}).Estira(1),
        SSFrame1,
    }));
    // The window takes the size its layout asks for and can't be resized by hand, so a deck given
    // a new fixed size changes the window too.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // ---- events
    for (vaSpread* g : {sprPlanoAlta, sprPlanoBaja}) {
        // The signals don't say which deck they come from, so each lambda carries its own grid.
        connect(g, &vaSpread::Change, this, [this, g](int col, int fila) { Grilla_Change(g, col, fila); });
        connect(g, &vaSpread::KeyDown, this, [this, g](int* codigo, int shift) { Grilla_KeyDown(g, codigo, shift); });
        connect(g, &vaSpread::MouseDown, this,
                [this, g](int boton, int, int x, int y) { Grilla_MouseDown(g, boton, x, y); });
        connect(g, &vaSpread::DragDrop, this,
                [this, g](QWidget* origen, int x, int y) { Grilla_DragDrop(g, origen, x, y); });
    }
    // This signal reports focus changes of the whole application, other windows included;
    // FocoCambiado has to sort out those that concern the decks.
    connect(qApp, &QApplication::focusChanged, this, &frmPlanoMicro3::FocoCambiado);
    connect(grdAgregados, &vaSpread::MouseDown, this,
            [this](int boton, int, int x, int y) { grdAgregados_MouseDown(boton, x, y); });
    connect(grdCalidades, &vaSpread::MouseDown, this,
            [this](int boton, int, int x, int y) { grdCalidades_MouseDown(boton, x, y); });
    connect(grdCalidades, &vaSpread::DblClick, this, &frmPlanoMicro3::grdCalidades_DblClick);
    connect(receptorPapelera, &Plataforma::ReceptorArrastre::DragDrop, this,
            [this](QWidget* origen, int, int) { picBorrar_DragDrop(origen); });
    // toggled also fires when code changes the box, so a map that sets it shows or hides the lower
    // deck without a further call.
    connect(chkDoble, &QCheckBox::toggled, this, &frmPlanoMicro3::chkDoble_Click);
    // clicked comes from the user and not from setChecked, so MarcarTamano can move the mark
    // without starting another resize.
    connect(optNormal, &QRadioButton::clicked, this, [this] { optTamano_Click(0); });
    connect(optIntermedia, &QRadioButton::clicked, this, [this] { optTamano_Click(1); });
    connect(optGrande, &QRadioButton::clicked, this, [this] { optTamano_Click(2); });
    connect(cmdColor, &QPushButton::clicked, this, &frmPlanoMicro3::cmdColor_Click);
    connect(cmdAplicar, &QPushButton::clicked, this, &frmPlanoMicro3::cmdAplicar_Click);
    connect(cmdAplicarCalidad, &QPushButton::clicked, this, &frmPlanoMicro3::CambiarModoCalidad);
    connect(cmdAplicarTodo, &QPushButton::clicked, this, &frmPlanoMicro3::cmdAplicarTodo_Click);
    connect(cboDistribucion, &QComboBox::activated, this, &frmPlanoMicro3::cboDistribucion_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmPlanoMicro3::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The filter lets eventFilter see why the code field lost the focus, which a plain "editing
    // finished" signal would not tell.
    txtCodigo->installEventFilter(this);
    // The map and its header; the palettes of fixtures and classes are picked from.
    VigilarCambios({this});
    NoSonCambios({grdAgregados, grdCalidades, cboDistribucion});
    // Another map chosen replaces the one drawn: asked about first.
    m_distribucion = new ComboQueRecarga(this, cboDistribucion);
}

frmPlanoMicro3::~frmPlanoMicro3() = default;

// Brings the window to its starting state: typing mode, size 0, single deck, colour buttons off.
// The flags are cleared first because ModoGrilla reads ModoCalidad.
bool frmPlanoMicro3::Form_Load()
{
    ModoCalidad = false;
    CalidadesModificadas = false;
    MarcarTamano(0);
    DimensionarGrilla(sprPlanoAlta, 0);
    DimensionarGrilla(sprPlanoBaja, 0);
    DimensionarVentana(0);
    chkDoble->setChecked(false);
    // Called by hand because setChecked(false) on a box already clear emits nothing, and the
    // title, the lower frame and the counts must still be set.
    chkDoble_Click();
    for (vaSpread* g : {sprPlanoAlta, sprPlanoBaja})
        ModoGrilla(g);
    EstadoBotonesColor(false);
    return true;
}

// The question about leaving comes first, so a refusal leaves the window, and a drag in progress,
// as they were. Once leaving is agreed the drag is cancelled before the window is unloaded.
void frmPlanoMicro3::closeEvent(QCloseEvent* evento)
{
    if (!PuedeSalir()) {
        evento->ignore();
        return;
    }
    Plataforma::Arrastre::Cancelar();
    evento->accept();
    Ventana::closeEvent(evento);
    Descargar();
}

bool frmPlanoMicro3::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtCodigo && evento->type() == QEvent::FocusOut) {
        // Switching to another window or opening a popup takes the focus without the user leaving
        // the field, so neither counts as the end of typing the code.
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // The call is queued so that txtCodigo_LostFocus runs after the focus has finished moving,
        // not in the middle of the change.
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(this, &frmPlanoMicro3::txtCodigo_LostFocus, Qt::QueuedConnection);
    }
    return Ventana::eventFilter(objeto, evento);
}

// The company's code is the text before the first blank: "12 Norte" gives "12", and a text without
// blanks is returned whole.
QString frmPlanoMicro3::EmpresaCodigo() const
{
    const QString empresa = Empresa.trimmed();
    const qsizetype blanco = empresa.indexOf(QLatin1Char(' '));
    return blanco < 0 ? empresa : empresa.left(blanco);
}

QString frmPlanoMicro3::CodigoPlano() const { return txtCodigo->text().trimmed(); }

// The upper deck is always in use; the lower one joins it while the double deck box is ticked.
// Order matters to callers that walk the result: upper first.
QList<vaSpread*> frmPlanoMicro3::PisosVisibles() const
{
    QList<vaSpread*> pisos{sprPlanoAlta};
    if (chkDoble->isChecked())
        pisos << sprPlanoBaja;
    return pisos;
}

// ---- cell kinds

frmPlanoMicro3::ClaseCelda frmPlanoMicro3::ClaseDeCelda(const vaSpread* grilla, int col, int fila) const
{
    // No separate field holds the kind of a cell. It is read from the effective background, so
    // whoever changes a background also changes how drops, deletion and class painting treat the
    // cell.
    const QColor fondo = grilla->Efectivo(col, fila).fondo;
    if (!fondo.isValid())
        return ClaseCelda::Vacia;
    // The match is on the exact colour: one shade away from a reserved colour and the cell counts
    // as painted.
    switch (ColorAWindows(fondo)) {
    case kColorVacia: return ClaseCelda::Vacia;
    case kColorButaca: return ClaseCelda::Butaca;
    case kColorAgregado: return ClaseCelda::Agregado;
    default: return ClaseCelda::Pintada;
    }
}

QString frmPlanoMicro3::CalidadDeCelda(const vaSpread* grilla, int col, int fila) const
{
    // The key is the point (column, row). A cell without a class gives an empty string.
    return m_calidades[size_t(Piso(grilla))].value(QPoint(col, fila));
}

// Takes row before column, while ClaseDeCelda, CalidadDeCelda and Activar take column before row;
// swapped arguments compile and hit another cell. It clears text, colours and class together, so
// anything worth keeping must be read before the call. On a service's map the cell is also locked.
void frmPlanoMicro3::FormatoCeldaVacia(vaSpread* grilla, int fila, int col)
{
    // Typing over a cell is judged by the seat rules (Grilla_Change), so a
    // negative or too large number still reaches them and empties the cell.
    grilla->Celda(col, fila)
        .SetCellType(TipoCelda::Entero)
        .SetTypeFloatMin(-99999999)
        .SetTypeFloatMax(99999999)
        .SetTypeMaxEditLen(9)
        .SetTypeHAlign(AlineacionH::Centro)
        .SetBackColor(ColorDeWindows(kColorVacia))
        .SetForeColor(Qt::black)
        .SetLock(EsServicio)
        .SetText(QString());
    // Without this the old class would stay under the cell and pass to the next number typed
    // there.
    m_calidades[size_t(Piso(grilla))].remove(QPoint(col, fila));
}

// Turns a cell into a seat, or repaints one, without touching its text, so recolouring keeps the
// seat number and a move has to write the number itself. The letter colour and the class code are
// given separately and must belong to the same class.
void frmPlanoMicro3::FormatoCeldaButaca(vaSpread* grilla, int fila, int col, qint32 colorLetra, const QString& calidad)
{
    grilla->Celda(col, fila)
        .SetCellType(TipoCelda::Entero)
        .SetTypeFloatMin(-99999999)
        .SetTypeFloatMax(99999999)
        .SetTypeMaxEditLen(9)
        .SetTypeHAlign(AlineacionH::Centro)
        .SetBackColor(ColorDeWindows(kColorButaca))
        .SetForeColor(ColorDeWindows(colorLetra))
        .SetLock(EsServicio);
    auto& calidades = m_calidades[size_t(Piso(grilla))];
    // An empty class is stored as no entry at all, so the map holds just the seats that have one.
    if (calidad.isEmpty())
        calidades.remove(QPoint(col, fila));
    else
        calidades.insert(QPoint(col, fila), calidad);
}

// Sets the look and the fixed text type but not the code; the caller writes that next. A fixture
// has no class, so one left from an earlier seat goes.
void frmPlanoMicro3::FormatoCeldaAgregado(vaSpread* grilla, int fila, int col)
{
    grilla->Celda(col, fila)
        .SetCellType(TipoCelda::TextoFijo)
        .SetTypeHAlign(AlineacionH::Centro)
        .SetBackColor(ColorDeWindows(kColorAgregado))
        .SetForeColor(Qt::white);
    m_calidades[size_t(Piso(grilla))].remove(QPoint(col, fila));
}

// Tells whether a text has the form of a seat number. "12" and "-5" pass, "1.5" and "A1" don't;
// ruling out the negative ones is left to NumeroButaca.
bool frmPlanoMicro3::EsNumeroButaca(const QString& texto)
{
    // Numeric means digits after an optional minus: ".", ",", "+" and "&"
    // never make a seat number, nor does more than three characters.
    static const QRegularExpression numero(QStringLiteral(R"(^\s*-?\d+\s*$)"));
    // The length is taken before trimming, so blanks count: " 7 " has three characters and passes,
    // " 12 " has four and doesn't.
    if (texto.size() > 3 || !numero.match(texto).hasMatch())
        return false;
    return texto.trimmed().toInt() <= 999;
}

// Zero stands for "no seat number", which lets callers test for more than 0. "12" gives 12; "0",
// "-5" and "1000" all give 0, the second by the lower limit and the last by its four characters.
int frmPlanoMicro3::NumeroButaca(const QString& texto)
{
    return EsNumeroButaca(texto) ? std::max(texto.trimmed().toInt(), 0) : 0;
}

// ---- typing and keys

void frmPlanoMicro3::Grilla_Change(vaSpread* grilla, int col, int fila)
{
    // Letter colour and class are read before anything else, because the formatting below
    // overwrites both.
    const qint32 colorLetra = ColorAWindows(grilla->Efectivo(col, fila).tinta);
    const QString calidad = CalidadDeCelda(grilla, col, fila);
    Activar(grilla, col, fila);
    const QString texto = grilla->GetText(col, fila);
    if (texto.trimmed().isEmpty() || NumeroButaca(texto) > 0) {
        // A number typed over a seat keeps the seat's class; a new seat has none.
        FormatoCeldaButaca(grilla, fila, col, colorLetra, calidad);
        ContarAsientos();
        return;
    }
    // Here the text is not a seat number, such as "0" or "-5", and the cell goes back to empty.
    FormatoCeldaVacia(grilla, fila, col);
    // FormatoCeldaVacia has just removed the class and reset the colour, so they are put back from
    // the values read at the start; the next change in this cell picks them up again there.
    if (grilla == sprPlanoBaja) {
        // On the lower deck an emptied cell keeps its class for the next number typed there.
        grilla->Celda(col, fila).SetForeColor(ColorDeWindows(colorLetra));
        if (!calidad.isEmpty())
            m_calidades[1].insert(QPoint(col, fila), calidad);
    }
    ContarAsientos();
}

void frmPlanoMicro3::Grilla_KeyDown(vaSpread* grilla, int* codigo, int shift)
{
    using Plataforma::Tecla::Retroceso;
    using Plataforma::Tecla::Suprimir;
    // Delete counts without modifier keys; Backspace counts with any of them. Other keys go on to
    // the grid untouched.
    if (!((*codigo == Suprimir && shift == 0) || *codigo == Retroceso))
        return;
    *codigo = 0;
    // The key code has already been set to zero, so the grid doesn't act on the key even when the
    // checks below leave the cell as it is.
    int col = 0, fila = 0;
    if (ModoCalidad || !CeldaActiva(grilla, &col, &fila))
        return;
    // On a service's map the seats stay; fixtures can still be taken away.
    if (EsServicio && ClaseDeCelda(grilla, col, fila) != ClaseCelda::Agregado)
        return;
    FormatoCeldaVacia(grilla, fila, col);
    ContarAsientos();
    MarcarCambio();
}

// ---- drag and drop

void frmPlanoMicro3::Grilla_MouseDown(vaSpread* grilla, int boton, int x, int y)
{
    // While classes are painted a press starts a block selection, so it must not begin a drag.
    if (boton != 1 || ModoCalidad)
        return;
    int col = -1, fila = -1;
    if (!grilla->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)) || col < 1 || fila < 1)
        return;
    // The drag carries the source grid but no cell. The drop handlers find the cell through
    // CeldaActiva, so it has to be active before Drag is called.
    Activar(grilla, col, fila);
    const ClaseCelda clase = ClaseDeCelda(grilla, col, fila);
    if (clase == ClaseCelda::Vacia)
        return;
    // Taking the focus also runs Grilla_GotFocus, which clears the active cell of the other deck.
    grilla->setFocus();
    // The picture is built from the effective colours and text, so it shows the seat's class or
    // the painted background as they stand on the deck.
    const EstiloCelda e = grilla->Efectivo(col, fila);
    grilla->SetDragIcon(frmPlanoMicro3Interno::ImagenCelda(e.fondo, e.tinta, grilla->GetText(col, fila)));
    grilla->Drag(1);
}

void frmPlanoMicro3::grdAgregados_MouseDown(int boton, int x, int y)
{
    if (boton != 1)
        return;
    int col = -1, fila = -1;
    grdAgregados->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
    if (fila >= 1 && fila <= grdAgregados->MaxRows()) {
        // The drop on a deck reads the fixture's code from the active row, so the row pressed must
        // become the active one.
        grdAgregados->SetActiveCell(2, fila);
        grdAgregados->SetDragIcon(frmPlanoMicro3Interno::ImagenAgregado(grdAgregados->GetText(1, fila)));
    }
    grdAgregados->Drag(1);
}

void frmPlanoMicro3::grdCalidades_MouseDown(int boton, int x, int y)
{
    // The classes of a service's map are not changed from here, so no drag begins; the drop checks
    // this again.
    if (boton != 1 || EsServicio)
        return;
    int col = -1, fila = -1;
    grdCalidades->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
    if (fila >= 1)
        grdCalidades->SetActiveCell(2, fila);
    // In this grid column 2 holds the class code, column 3 its name and column 4 its colour as a
    // decimal number. A press off the rows, or on a row without a colour, counts as no class
    // chosen.
    const QString color = fila >= 1 ? grdCalidades->GetText(4, fila).trimmed() : QString();
    if (color.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una Calidad"));
        return;
    }
    // The class travels in these two fields and not in the drag: the drop applies whatever they
    // hold at that moment.
    ColorCalidadActual = color.toInt();
    CalidadActual = grdCalidades->GetText(2, fila).trimmed();
    grdCalidades->SetDragIcon(frmPlanoMicro3Interno::ImagenCalidad(ColorCalidadActual));
    grdCalidades->Drag(1);
}

// The origin decides the meaning of the drop: the fixture list adds a fixture, the class list sets
// a class, a deck moves a cell. A drop from anywhere else, or outside the cells, does nothing.
void frmPlanoMicro3::Grilla_DragDrop(vaSpread* destino, QWidget* origen, int x, int y)
{
    int col = -1, fila = -1;
    if (!destino->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)) || col < 1 || fila < 1)
        return;
    if (origen == grdAgregados) {
        // A fixture goes to an empty cell; seats, painted cells and other fixtures are not
        // replaced.
        if (ClaseDeCelda(destino, col, fila) != ClaseCelda::Vacia)
            return;
        // The format goes first so that a code such as "TV" is written into a text cell and not
        // into one set up for whole numbers.
        FormatoCeldaAgregado(destino, fila, col);
        destino->SetText(col, fila, grdAgregados->GetText(1, grdAgregados->ActiveRow()));
        Activar(destino, col, fila);
        MarcarCambio();
        return;
    }
    if (origen == grdCalidades) {
        if (EsServicio)
            return;
        AplicarCalidadBloque(destino, col, fila);
        // cmdAplicarTodo_Click puts the class name in the comment when all seats share it. A class
        // dropped on part of the map may end that, so the comment is cleared.
        txtComentario->clear();
        CalidadesModificadas = true;
        return;
    }
    // An origin that isn't a grid becomes null here, which matches neither deck and ends the
    // handler.
    auto* fuente = qobject_cast<vaSpread*>(origen);
    if (fuente != sprPlanoAlta && fuente != sprPlanoBaja)
        return;
    int colFuente = 0, filaFuente = 0;
    // The source cell is the one its press made active. The target must be empty, so a move can't
    // overwrite anything and two cells are not exchanged.
    if (!CeldaActiva(fuente, &colFuente, &filaFuente) || ClaseDeCelda(destino, col, fila) != ClaseCelda::Vacia)
        return;
    if (fuente == destino && colFuente == col && filaFuente == fila)
        return;
    switch (ClaseDeCelda(fuente, colFuente, filaFuente)) {
    case ClaseCelda::Butaca:
        // A seat moves with its letter colour and class, also from one deck to the other;
        // FormatoCeldaButaca files the class under the target deck.
        FormatoCeldaButaca(destino, fila, col, ColorAWindows(fuente->Efectivo(colFuente, filaFuente).tinta),
                           CalidadDeCelda(fuente, colFuente, filaFuente));
        break;
    case ClaseCelda::Agregado:
        FormatoCeldaAgregado(destino, fila, col);
        break;
    default:
        return;   // a painted cell goes nowhere but the bin
    }
    // The text is copied before the source is emptied, because emptying clears it. The class was
    // taken over above for the same reason.
    destino->SetText(col, fila, fuente->GetText(colFuente, filaFuente));
    FormatoCeldaVacia(fuente, filaFuente, colFuente);
    Activar(destino, col, fila);
    ContarAsientos();
    MarcarCambio();
}

// Empties the cell dragged from a deck, whatever its kind, painted cells included. A fixture or
// class dragged from its list is ignored, as there is no cell to empty.
void frmPlanoMicro3::picBorrar_DragDrop(QWidget* origen)
{
    auto* fuente = qobject_cast<vaSpread*>(origen);
    if (fuente != sprPlanoAlta && fuente != sprPlanoBaja)
        return;
    int col = 0, fila = 0;
    if (!CeldaActiva(fuente, &col, &fila))
        return;
    // The same rule as the Delete key: on a service's map just the fixtures can be removed.
    if (EsServicio && ClaseDeCelda(fuente, col, fila) != ClaseCelda::Agregado)
        return;
    FormatoCeldaVacia(fuente, fila, col);
    ContarAsientos();
    MarcarCambio();
}

// ---- classes

bool frmPlanoMicro3::Bloque(const vaSpread* grilla, int* col, int* fila, int* col2, int* fila2)
{
    // Without a selection the four outputs are left untouched, so callers must check the result
    // before using them.
    if (!grilla->selectionModel() || !grilla->selectionModel()->hasSelection())
        return false;
    *col = grilla->SelBlockCol();
    *fila = grilla->SelBlockRow();
    *col2 = grilla->SelBlockCol2();
    *fila2 = grilla->SelBlockRow2();
    // A block that doesn't start on a real cell is refused, which keeps the loops over it from
    // touching indexes below 1.
    return *col >= 1 && *fila >= 1;
}

void frmPlanoMicro3::AplicarCalidadEnBloque(vaSpread* grilla, int col, int fila, int col2, int fila2)
{
    // Both ends are included: from column 1, row 1 to column 3, row 2 it visits six cells. Those
    // that aren't seats are passed over, so a block may span aisles and fixtures; seat numbers
    // stay as they are.
    for (int f = fila; f <= fila2; ++f)
        for (int c = col; c <= col2; ++c)
            if (ClaseDeCelda(grilla, c, f) == ClaseCelda::Butaca)
                FormatoCeldaButaca(grilla, f, c, ColorCalidadActual, CalidadActual);
    MarcarCambio();
}

// A block is what class painting selected; otherwise the class goes to the
// cell given, when it is a seat.
void frmPlanoMicro3::AplicarCalidadBloque(vaSpread* grilla, int col, int fila)
{
    // The drawing state is saved and put back rather than switched on at the end, so a caller that
    // had turned it off finds it still off.
    const bool redibujaba = grilla->ReDraw();
    grilla->SetReDraw(false);
    int c = 0, f = 0, c2 = 0, f2 = 0;
    // When a block is selected the cell passed in is ignored, even if the class was dropped
    // outside that block.
    if (ModoCalidad && Bloque(grilla, &c, &f, &c2, &f2)) {
        AplicarCalidadEnBloque(grilla, c, f, c2, f2);
    } else {
        Activar(grilla, col, fila);
        AplicarCalidadEnBloque(grilla, col, fila, col, fila);
    }
    grilla->SetReDraw(redibujaba);
    MarcarCambio();
}

void frmPlanoMicro3::ModoGrilla(vaSpread* grilla)
{
    // Read-only with rectangular blocks while classes are painted; otherwise
    // cells are typed and no block is selected.
    grilla->SetOperationMode(ModoOperacion::Normal);
    // Depends on ModoCalidad, so it must be called again for each deck whenever that flag changes;
    // calling it twice with the same value does no harm.
    grilla->SetSelectBlockOptions(ModoCalidad ? OpcionBloque::Bloques : 0);
    grilla->setEditTriggers(ModoCalidad ? QAbstractItemView::NoEditTriggers
                                        : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                              QAbstractItemView::AnyKeyPressed);
    // While editing, the active cell shows by its focus frame, not by a
    // selection colour that would hide the cell's own.
    if (!ModoCalidad)
        grilla->setSelectionMode(QAbstractItemView::NoSelection);
}

// Clearing the selection alone would leave the current cell, and CeldaActiva would still report
// it; both have to go for the deck to have no active cell.
void frmPlanoMicro3::QuitarCeldaActiva(vaSpread* grilla)
{
    if (QItemSelectionModel* s = grilla->selectionModel()) {
        s->clearSelection();
        s->clearCurrentIndex();
    }
}

void frmPlanoMicro3::Activar(vaSpread* grilla, int col, int fila)
{
    grilla->SetActiveCell(col, fila);
    // Making a cell active can also select it. Outside class painting that selection is dropped,
    // and the current cell remains for CeldaActiva to read.
    if (!ModoCalidad)
        grilla->selectionModel()->clearSelection();
}

bool frmPlanoMicro3::CeldaActiva(const vaSpread* grilla, int* col, int* fila)
{
    // The current index is what tells "no active cell" apart. On false the outputs keep the values
    // the caller gave them.
    if (!grilla->currentIndex().isValid())
        return false;
    *col = grilla->ActiveCol();
    *fila = grilla->ActiveRow();
    return true;
}

// Switches class painting on or off. The fixtures, the bin and "apply to all" are unavailable
// while it is on, and the button shows the state by its red text and its caption.
void frmPlanoMicro3::CambiarModoCalidad()
{
    ModoCalidad = !ModoCalidad;
    grdAgregados->setEnabled(!ModoCalidad);
    picBorrar->setEnabled(!ModoCalidad);
    for (vaSpread* g : {sprPlanoAlta, sprPlanoBaja}) {
        // On leaving, the blocks are removed, so no painted selection stays over the cells when
        // typing starts again. On entering, the active cell is kept.
        if (!ModoCalidad)
            QuitarCeldaActiva(g);
        ModoGrilla(g);
    }
    QPalette p = cmdAplicarCalidad->palette();
    p.setColor(QPalette::ButtonText, ModoCalidad ? QColor(255, 0, 0) : QColor(0, 0, 0));
    cmdAplicarCalidad->setPalette(p);
    cmdAplicarCalidad->setText(ModoCalidad ? QStringLiteral("A&plicando Calidad ") : QStringLiteral("A&plicar Calidad "));
    cmdAplicarTodo->setEnabled(!ModoCalidad);
    if (!ModoCalidad)
        txtComentario->clear();
}

void frmPlanoMicro3::grdCalidades_DblClick(int, int fila)
{
    // Outside class painting a double click on a class does nothing, since no block can be
    // selected then.
    if (!ModoCalidad || grdCalidades->MaxRows() == 0 || fila < 1)
        return;
    ColorCalidadActual = grdCalidades->GetText(4, fila).trimmed().toInt();
    CalidadActual = grdCalidades->GetText(2, fila).trimmed();
    for (vaSpread* g : PisosVisibles()) {
        int c = 0, f = 0, c2 = 0, f2 = 0;
        // Each deck in use is tried, and one without a block is skipped, so the class goes
        // wherever something is selected.
        if (!Bloque(g, &c, &f, &c2, &f2))
            continue;
        const bool redibujaba = g->ReDraw();
        g->SetReDraw(false);
        AplicarCalidadEnBloque(g, c, f, c2, f2);
        g->SetReDraw(redibujaba);
        // Painting by double click changes classes as a drop does: the save
        // of a map in use asks for it too.
        CalidadesModificadas = true;
    }
}

void frmPlanoMicro3::cmdAplicarTodo_Click()
{
    // An active row exists just when there is a current cell; otherwise 0 stands for no class
    // chosen.
    const int fila = grdCalidades->currentIndex().isValid() ? grdCalidades->ActiveRow() : 0;
    if (grdCalidades->MaxRows() == 0 || fila < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe Seleccionar una calidad"));
        return;
    }
    const qint32 color = grdCalidades->GetText(4, fila).trimmed().toInt();
    const QString nombre = grdCalidades->GetText(3, fila);
    // Nothing has been changed up to here, so an answer other than yes leaves the map and the
    // current class as they were.
    if (Plataforma::MsgBox(QStringLiteral("¿Desea aplicar la calidad: '") + nombre + QStringLiteral("' a todas las butacas? "),
                           vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"), this) != vb::vbYes)
        return;
    ColorCalidadActual = color;
    CalidadActual = grdCalidades->GetText(2, fila).trimmed();
    CalidadesModificadas = true;
    // Painting mode is switched on for the loop: without it ModoGrilla would not allow blocks, and
    // AplicarCalidadBloque would ignore the selection and colour nothing but cell 1, 1.
    ModoCalidad = true;
    grdAgregados->setEnabled(false);
    picBorrar->setEnabled(false);
    cmdAplicarCalidad->setEnabled(false);
    for (vaSpread* g : PisosVisibles()) {
        ModoGrilla(g);
        // The whole deck is selected; AplicarCalidadEnBloque then picks out the seats.
        g->SetSelection(1, 1, g->MaxCols(), g->MaxRows());
        AplicarCalidadBloque(g, 1, 1);
    }
    txtComentario->setText(nombre.trimmed());
    // CambiarModoCalidad disables this button while painting, so off is the mode a click starts
    // from. The flag must be cleared before the ModoGrilla calls below, which read it.
    ModoCalidad = false;
    grdAgregados->setEnabled(true);
    picBorrar->setEnabled(true);
    // On a service's map this button stays disabled, unlike the two tools enabled just above.
    cmdAplicarCalidad->setEnabled(!EsServicio);
    // Both decks are reset, the lower one also when hidden, so neither keeps a selection or the
    // read-only mode.
    for (vaSpread* g : {sprPlanoAlta, sprPlanoBaja}) {
        QuitarCeldaActiva(g);
        ModoGrilla(g);
    }
    MarcarCambio();
}

// ---- colours

void frmPlanoMicro3::cmdColor_Click()
{
    // A chooser set in ElegirColor takes the place of the colour dialog. Either way an empty
    // result means the user gave up, and the current sample stays.
    const std::optional<QColor> elegido =
        ElegirColor ? ElegirColor(m_colorMuestra, this) : [this]() -> std::optional<QColor> {
            QColorDialog dialogo(m_colorMuestra, this);
            dialogo.setWindowTitle(QStringLiteral("Elegir Color"));
            if (Plataforma::MostrarModal(&dialogo) != QDialog::Accepted)
                return std::nullopt;
            const QColor c = dialogo.selectedColor();
            return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
        }();
    if (!elegido)
        return;
    // ClaseDeCelda takes this background for a fixture, so a cell painted with it would be treated
    // as one.
    if (ColorAWindows(*elegido) == kColorAgregado) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Este color esta reservado por el Sistema"));
        return;
    }
    m_colorMuestra = *elegido;
    QPalette p = fraColor->palette();
    p.setColor(QPalette::Window, m_colorMuestra);
    fraColor->setPalette(p);
}

void frmPlanoMicro3::cmdAplicar_Click()
{
    // Pressing the button has already moved the focus off the deck, so the deck is found by the
    // name FocoCambiado kept when it lost the focus. If none has lost it yet there is nothing to
    // paint.
    vaSpread* grilla = GrillaActiva == sprPlanoAlta->objectName()   ? sprPlanoAlta
                       : GrillaActiva == sprPlanoBaja->objectName() ? sprPlanoBaja
                                                                    : nullptr;
    if (!grilla)
        return;
    int c = 0, f = 0, c2 = 0, f2 = 0;
    // A selected block counts in class painting mode; otherwise, or without a block, the active
    // cell alone is painted.
    if (ModoCalidad && Bloque(grilla, &c, &f, &c2, &f2))
        grilla->Celdas(c, f, c2, f2).SetBackColor(m_colorMuestra);
    else if (CeldaActiva(grilla, &c, &f))
        grilla->Celda(c, f).SetBackColor(m_colorMuestra);
    MarcarCambio();
}

// ---- focus

void frmPlanoMicro3::EstadoBotonesColor(bool habilitados)
{
    cmdColor->setEnabled(habilitados);
    cmdAplicar->setEnabled(habilitados);
}

void frmPlanoMicro3::Grilla_GotFocus(vaSpread* grilla)
{
    // Just one deck keeps an active cell, so a colour or a block can't be applied to a cell the
    // user left behind on the other one.
    QuitarCeldaActiva(grilla == sprPlanoAlta ? sprPlanoBaja : sprPlanoAlta);
    EstadoBotonesColor(true);
    grdAgregados->setEnabled(!ModoCalidad);
    picBorrar->setEnabled(!ModoCalidad);
    // The mode is set again on each arrival, which brings the deck in line with the current
    // ModoCalidad.
    ModoGrilla(grilla);
}

void frmPlanoMicro3::FocoCambiado(QWidget* viejo, QWidget* nuevo)
{
    // The old GrillaActiva and the colour buttons stay as they are while a dialog is open. A null
    // widget, when the application itself loses the focus, passes on.
    if (nuevo && nuevo->window() != this)
        return;   // a dialog over the window took the focus
    // The focus may sit on a child of the grid, such as the editor of a cell, so ancestors count
    // as well.
    auto piso = [this](QWidget* w) -> vaSpread* {
        for (vaSpread* g : {sprPlanoAlta, sprPlanoBaja})
            if (w && (w == g || g->isAncestorOf(w)))
                return g;
        return nullptr;
    };
    vaSpread* perdio = piso(viejo);
    vaSpread* gano = piso(nuevo);
    // Going from the grid to its own editor gives the same deck on both sides and isn't a loss of
    // focus.
    if (perdio && perdio != gano)
        GrillaActiva = perdio->objectName();
    const bool deColor = perdio || viejo == cmdColor || viejo == cmdAplicar;
    // The colour buttons live as long as the focus stays among the decks and the buttons
    // themselves. From a deck to "Aplicar Color" they remain enabled; from there to the comment
    // field they go off.
    if (deColor && nuevo != cmdColor && nuevo != cmdAplicar && !gano)
        EstadoBotonesColor(false);
    if (gano && gano != perdio)
        Grilla_GotFocus(gano);
}

// ---- decks and sizes

void frmPlanoMicro3::chkDoble_Click()
{
    // The lower deck is hidden, not emptied: its cells and classes are there again when the box is
    // ticked once more, while the recount leaves them out in between.
    const bool doble = chkDoble->isChecked();
    fraBaja->setVisible(doble);
    fraAlta->setTitle(doble ? QStringLiteral("Plano Planta Alta") : QStringLiteral("Plano Planta Unica"));
    ContarAsientos();
}

// The seats of each deck and their total, as drawn: a hidden lower deck
// counts none.
void frmPlanoMicro3::ContarAsientos()
{
    const int alta = cantidad(sprPlanoAlta);
    const int baja = chkDoble->isChecked() ? cantidad(sprPlanoBaja) : 0;
    numPiso1->SetValor(alta);
    numPiso2->SetValor(baja);
    numAsientos->SetValor(alta + baja);
}

// Sizes 1 and 2 have their own entry; 0 and any other value take the default one.
frmPlanoMicro3::Tamano frmPlanoMicro3::TamanoDe(int tamano)
{
    switch (tamano) {
    case 1: return {7, 24, 4.0, 9.8};
    case 2: return {9, 24, 3.25, 9.8};
    default: return {5, 15, 5.0, 11.9};
    }
}

void frmPlanoMicro3::MarcarTamano(int tamano)
{
    // The position in this array is the size number, the same one the click handlers pass to
    // optTamano_Click.
    QRadioButton* opciones[] = {optNormal, optIntermedia, optGrande};
    for (int i = 0; i < 3; ++i) {
        // Moving the mark from code must not look like a choice of the user, so each button's
        // signals are held back while it is set.
        const QSignalBlocker bloqueo(opciones[i]);
        opciones[i]->setChecked(i == tamano);
    }
}

// Raises the two values to the last row and column with text, and doesn't lower them. Called with
// 15 rows and 5 columns on a deck with text in row 18, column 3, it leaves 18 and 5. From 0 it
// gives the plain extent, and successive calls add up several decks. Painted cells without text
// don't count.
void frmPlanoMicro3::ExtensionOcupada(const vaSpread* grilla, int* mayorFila, int* mayorColumna)
{
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = 1; col <= grilla->MaxCols(); ++col)
            if (!grilla->GetText(col, fila).trimmed().isEmpty()) {
                *mayorFila = std::max(*mayorFila, fila);
                *mayorColumna = std::max(*mayorColumna, col);
            }
}

void frmPlanoMicro3::optTamano_Click(int tamano)
{
    if (tamano == m_tamano)
        return;
    const Tamano nuevo = TamanoDe(tamano);
    int mayorFila = 0, mayorColumna = 0;
    for (vaSpread* g : PisosVisibles())
        ExtensionOcupada(g, &mayorFila, &mayorColumna);
    // The question appears just when text lies outside the new size, so growing, or shrinking over
    // blank cells, goes ahead at once.
    if ((mayorFila > nuevo.filas || mayorColumna > nuevo.columnas) &&
        Plataforma::MsgBox(QStringLiteral("Hay celdas ocupadas fuera de las %1 columnas y %2 filas del tamaño elegido, que "
                                          "se perderán.\r\n¿Desea cambiar el tamaño del plano?")
                               .arg(nuevo.columnas)
                               .arg(nuevo.filas),
                           vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("Atención"),
                           this) != vb::vbYes) {
        // The click has already moved the mark to the refused size, so it is put back on the one
        // still in use.
        MarcarTamano(m_tamano);
        return;
    }
    DimensionarGrilla(sprPlanoAlta, tamano);
    DimensionarGrilla(sprPlanoBaja, tamano);
    DimensionarVentana(tamano);
    // Shrinking may have removed seats, so the totals are taken again after both decks have their
    // new size.
    ContarAsientos();
}

void frmPlanoMicro3::DimensionarGrilla(vaSpread* grilla, int tamano, bool conservar)
{
    const Tamano t = TamanoDe(tamano);
    int filas = t.filas, columnas = t.columnas;
    // When contents are kept, the size table is a minimum: the grid grows as far as the last cell
    // with text, even past the chosen size.
    if (conservar)
        ExtensionOcupada(grilla, &filas, &columnas);
    auto& calidades = m_calidades[size_t(Piso(grilla))];
    // Classes outside the new limits are dropped, or they would come back on cells gained by a
    // later enlargement.
    calidades.removeIf([&](const auto& e) { return e.key().x() > columnas || e.key().y() > filas; });
    const bool redibujaba = grilla->ReDraw();
    grilla->SetReDraw(false);
    // The old limits must be read before they change, as they tell the gained cells apart. Going
    // from 3 columns by 4 rows to 5 by 6, rows 1 to 4 format columns 4 and 5, and rows 5 and 6 all
    // five; the rest keep their contents.
    const int antesFilas = grilla->MaxRows(), antesColumnas = grilla->MaxCols();
    grilla->SetMaxCols(columnas);
    grilla->SetMaxRows(filas);
    const double alto = clsDistribucion::AltoFilaEnPuntos(t.altoFila);
    for (int fila = 1; fila <= filas; ++fila)
        grilla->SetRowHeight(fila, alto);
    for (int col = 1; col <= columnas; ++col)
        grilla->SetColWidth(col, t.anchoColumna);
    // Cells the grid gained start empty.
    for (int fila = 1; fila <= filas; ++fila)
        for (int col = (fila > antesFilas ? 1 : antesColumnas + 1); col <= columnas; ++col)
            FormatoCeldaVacia(grilla, fila, col);
    grilla->SetReDraw(redibujaba);

    // The whole deck shows unless the screen is too small for it.
    int ancho = 2 * grilla->frameWidth();
    for (int col = 1; col <= columnas; ++col)
        ancho += grilla->PixelesDeAncho(t.anchoColumna);
    // There are 72 points to an inch: a row of 18 points on a 96 dpi screen takes 24 pixels.
    // Rounding happens per row, before multiplying, because each row is drawn in whole pixels.
    const int altoFila = int(std::lround(alto * grilla->logicalDpiY() / 72.0));
    QSize medida(ancho, filas * altoFila + 2 * grilla->frameWidth());
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // 3600 twips, two and a half inches, are kept free for the header, the buttons and the
        // frames around the deck.
        const int limite = pantalla->availableGeometry().height() - FuncionesVarias::TwipsAPixeles(3600, this, Qt::Vertical);
        // A deck cut in height gets a vertical scroll bar, so its width is added to keep the last
        // column visible. The height doesn't go under 200 pixels, however small the screen.
        if (medida.height() > limite)
            medida = QSize(medida.width() + grilla->verticalScrollBar()->sizeHint().width(), std::max(limite, 200));
    }
    grilla->setFixedSize(medida);
}

void frmPlanoMicro3::resizeEvent(QResizeEvent* evento)
{
    Ventana::resizeEvent(evento);
    // The decks are sized while the window is still being prepared; adjusting to the screen area
    // waits until it is shown.
    if (isVisible())
        AjustarAlArea();
}

// Hides the three size buttons without changing the size in use.
void frmPlanoMicro3::SetConTamanos(bool valor)
{
    m_conTamanos = valor;
    for (QRadioButton* o : {optNormal, optIntermedia, optGrande})
        o->setVisible(valor);
}

void frmPlanoMicro3::SetConColor(bool valor)
{
    m_conColor = valor;
    // The type is spelled out because the list mixes a frame and buttons, from which the compiler
    // can't deduce a common pointer.
    for (QWidget* w : std::initializer_list<QWidget*>{fraColor, cmdColor, cmdAplicar})
        w->setVisible(valor);
}

void frmPlanoMicro3::SetAgregadosAnteriores(bool valor)
{
    namespace I = frmPlanoMicro3Interno;
    m_agregadosAnteriores = valor;
    const I::Agregado* lista = valor ? I::kAgregadosAnteriores : I::kAgregados;
    // Just the codes change, and a drop copies them from this column. Fixtures already on the
    // decks keep the code they were placed with.
    for (int fila = 1; fila <= grdAgregados->MaxRows(); ++fila)
        grdAgregados->SetText(1, fila, QString::fromUtf8(lista[fila - 1].codigo));
}

void frmPlanoMicro3::DimensionarVentana(int tamano)
{
    // This is where the size in use is recorded; optTamano_Click compares against it and returns
    // to it after a refusal, so a change of size must end here.
    m_tamano = tamano;
    MarcarTamano(tamano);
    // Before loading has finished there is no final layout to fit the window to, so just the size
    // and the mark are kept.
    if (Cargada())
        adjustSize();
}

ZOLM_VENTANA(frmPlanoMicro3)

#include "moc_frmPlanoMicro3.cpp"
