/*
 * Splits one service into two: stops pass between the original's list and an initially empty new
 * one, and on acceptance both journeys are checked and the server generates the pair. Design reads
 * the answers of a single call in order, and among them the lock answer decides whether editing is
 * allowed. Copiar, Mover and Eliminar end in Seguimiento, which recolours both lists and
 * recalculates times and headers. Generar then obtains a journey for each list, sends the
 * comments, settles the class and makes the final call. The lock is given back on cancelling,
 * hiding or destruction, unless the split has already consumed it.
 */
#include "frmServicioDesdoble.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "DistanciaParadas.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServicioDesdobleInterno {

// Used for two related marks: matrix cells where passengers travel between two stops, and list
// rows whose passengers board at a stop absent from that list.
const QColor kCeleste(192, 192, 255);   // &HFFC0C0
const QColor kBlanco(255, 255, 255);
const QString kFechaHora = QStringLiteral("dd/MM/yyyy HH:mm");

// A null or foreign object in the property falls back to the global application object.
ClsAplicacion* App(QObject* apl)
{
    auto* app = qobject_cast<ClsAplicacion*>(apl);
    return app ? app : NEEDED1::Aplicacion;
}

// An absent value reads as empty text, so callers can trim it and convert it to a number, which
// then gives 0.
QString Dato(const vaSpread* g, const char* columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, QLatin1String(columna), fila).value_or(QString());
}

void Asignar(vaSpread* g, const char* columna, int fila, const QString& valor)
{
    FuncionesVarias::GrillaDatoAsignar(g, QLatin1String(columna), fila, valor);
}

// The whole text must match the format. Anything else gives an invalid value, whose toString is
// empty, so a stop without a departure ends up with a blank time instead of a wrong one.
QDateTime LeerFechaHora(const QString& texto) { return QDateTime::fromString(texto.trimmed(), kFechaHora); }

// A departure as the board holds it: day first, month first when that is no date.
QDateTime LeerSalida(const QString& texto)
{
    // Sixteen characters hold the date, a space and hours with minutes; seconds after them would
    // make the strict format fail.
    const QString t = texto.trimmed().left(16);
    // An ambiguous text is taken as day first: 04/05 is the 4th of May. Only when that fails, as
    // with 04/25, where 25 is no month, does the month-first reading apply and give the 25th of
    // April.
    QDateTime valor = QDateTime::fromString(t, kFechaHora);
    if (!valor.isValid())
        valor = QDateTime::fromString(t, QStringLiteral("MM/dd/yyyy HH:mm"));
    return valor;
}

// Rows sorted on "Orden" read as a number (texts and row order only).
void OrdenarPorOrden(vaSpread* g)
{
    QString nombre = QStringLiteral("Orden");
    const int col = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    // Without the column, or with fewer than two rows, there is nothing to sort.
    if (col < 1 || g->MaxRows() < 2)
        return;
    // The texts are copied out, sorted and written back over the same rows. Colours stay at their
    // row position, so they no longer match their stop until Seguimiento repaints the lists.
    QList<QStringList> filas;
    for (int f = 1; f <= g->MaxRows(); ++f) {
        QStringList fila;
        for (int c = 1; c <= g->MaxCols(); ++c)
            fila << g->GetText(c, f);
        filas << fila;
    }
    // A stable sort keeps stops with the same order number in their previous sequence. Comparing
    // numbers puts 9 before 10, which comparing texts would reverse; a text that is no number
    // counts as 0 and goes first.
    std::stable_sort(filas.begin(), filas.end(), [col](const QStringList& a, const QStringList& b) {
        // Grid columns count from 1 and list positions from 0, hence the subtraction.
        return a.at(col - 1).trimmed().toLongLong() < b.at(col - 1).trimmed().toLongLong();
    });
    for (int f = 1; f <= g->MaxRows(); ++f)
        for (int c = 1; c <= g->MaxCols(); ++c)
            g->SetText(c, f, filas.at(f - 1).at(c - 1));
}

void LimpiarSeleccion(vaSpread* g)
{
    for (int f = 1; f <= g->MaxRows(); ++f)
        g->SetFilaSeleccionada(f, false);
}

// A hidden row does not count as chosen even when its selection mark is set.
bool Elegida(const vaSpread* g, int f) { return g->FilaSeleccionada(f) && !g->RowHidden(f); }

// Qt stacks override cursors, so each one set needs exactly one restore. The flag keeps that
// balance: Normal can be called repeatedly, Ocupado can follow it, and the destructor restores the
// cursor on early returns.
struct Reloj {
    Reloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Reloj() { Normal(); }
    void Normal()
    {
        if (activo)
            QApplication::restoreOverrideCursor();
        activo = false;
    }
    void Ocupado()
    {
        if (!activo)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        activo = true;
    }
    bool activo = true;
};

// Returns the button pressed, to be compared with vbYes or vbNo.
int Preguntar(const QString& texto, QWidget* padre)
{
    return Plataforma::MsgBox(texto, vb::vbYesNo + vb::vbCritical, QStringLiteral("Atención"), padre);
}

} // namespace frmServicioDesdobleInterno
} // namespace

frmServicioDesdoble::frmServicioDesdoble(QWidget* padre) : Ventana(padre, QStringLiteral("Desdoble de Servicio"))
{
    Opciones.AltF4 = TeclaAltF4::Cierra;
    txtCodigo = Control<QLineEdit>("txtCodigo");
    txtFecha = Control<QLineEdit>("txtFecha");
    txtHora = Control<QLineEdit>("txtHora");
    txtPlanoMicro = Control<QLineEdit>("txtPlanoMicro");
    txtCalidad = Control<QLabel>("txtCalidad");
    txtDescuento = Control<QLineEdit>("txtDescuento");
    txtCodigoN = Control<QLineEdit>("txtCodigoN");
    txtFechaN = Control<fpDateTime>("txtFechaN");
    txtHoraN = Control<fpDateTime>("txtHoraN");
    cboPlanoMicroN = Control<QComboBox>("cboPlanoMicroN");
    txtCalidadN = Control<QLabel>("txtCalidadN");
    txtDescuentoN = Control<QLineEdit>("txtDescuentoN");
    for (QLineEdit* t : {txtCodigo, txtFecha, txtHora, txtPlanoMicro, txtDescuento, txtCodigoN, txtDescuentoN})
        t->setReadOnly(true);
    txtHoraN->SetFormato(QStringLiteral("HH:mm"));
    fraComentarios = Control<QGroupBox>("fraComentarios", QStringLiteral("Comentarios Servicio Original"));
    fraComentarioNuevos = Control<QGroupBox>("fraComentarioNuevos", QStringLiteral("Comentarios Servicio Nuevo"));
    grdComentarioOriginal = Control<vaSpread>("grdComentarioOriginal");
    grdComentariosNuevos = Control<vaSpread>("grdComentariosNuevos");
    griParadas = Control<vaSpread>("griParadas");
    griParadasN = Control<vaSpread>("griParadasN");
    griOculta = Control<vaSpread>("griOculta");
    // Stays out of sight as a lookup table: CadenaCamino finds in it the departure that belongs to
    // a stop's order number.
    griOculta->hide();
    panInfoAdicional = Control<QGroupBox>("panInfoAdicional", QStringLiteral("Información sobre Ocupación por Tramo"));
    griConsulta = Control<vaSpread>("griConsulta");
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("Consultar"));
    cmdMover = Control<QPushButton>("cmdMover", QStringLiteral("Mover >>"));
    cmdCopiar = Control<QPushButton>("cmdCopiar", QStringLiteral("Copiar >>"));
    cmdBorrar = Control<QPushButton>("cmdBorrar", QStringLiteral("Eliminar"));
    cmdDesdoblar = Control<QPushButton>("cmdDesdoblar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    mnuParadas = new QMenu(QStringLiteral("Paradas"), this);
    mnuParadas->setObjectName(QStringLiteral("mnuParadas"));
    mnuParadasMover = mnuParadas->addAction(QStringLiteral("Mover"));
    mnuParadasMover->setObjectName(QStringLiteral("mnuParadasMover"));
    mnuParadasCopiar = mnuParadas->addAction(QStringLiteral("Copiar"));
    mnuParadasCopiar->setObjectName(QStringLiteral("mnuParadasCopiar"));
    mnuParadasEliminar = mnuParadas->addAction(QStringLiteral("Eliminar"));
    mnuParadasEliminar->setObjectName(QStringLiteral("mnuParadasEliminar"));

    auto* original = new QGroupBox(QStringLiteral("Servicio Original"), this);
    original->setObjectName(QStringLiteral("SSPanel2"));
    auto* o = new QGridLayout(original);
    const auto fila = [](QGridLayout* g, int f, const QString& texto, QWidget* w) {
        g->addWidget(new QLabel(texto), f, 0);
        g->addWidget(w, f, 1);
    };
    fila(o, 0, QStringLiteral(" Código :"), txtCodigo);
    fila(o, 1, QStringLiteral(" Fecha de Salida:"), txtFecha);
    fila(o, 2, QStringLiteral(" Hora :"), txtHora);
    fila(o, 3, QStringLiteral(" Distribucion :"), txtPlanoMicro);
    fila(o, 4, QStringLiteral(" Calidad :"), txtCalidad);
    fila(o, 5, QStringLiteral(" Código de Descuento:"), txtDescuento);
    auto* nuevo = new QGroupBox(QStringLiteral("Servicio Nuevo"), this);
    nuevo->setObjectName(QStringLiteral("SSPanel3"));
    auto* n = new QGridLayout(nuevo);
    fila(n, 0, QStringLiteral("Código :"), txtCodigoN);
    fila(n, 1, QStringLiteral("Fecha de Salida :"), txtFechaN);
    fila(n, 2, QStringLiteral("Hora :"), txtHoraN);
    fila(n, 3, QStringLiteral("Distribución :"), cboPlanoMicroN);
    fila(n, 4, QStringLiteral("Calidad :"), txtCalidadN);
    fila(n, 5, QStringLiteral("Código de Descuento:"), txtDescuentoN);

    auto* paradas = new QGroupBox(QStringLiteral(" Paradas"), this);
    (new QVBoxLayout(paradas))->addWidget(griParadas);
    auto* paradasN = new QGroupBox(QStringLiteral(" Paradas "), this);
    (new QVBoxLayout(paradasN))->addWidget(griParadasN);
    auto* comandos = new QVBoxLayout;
    comandos->addStretch();
    for (QPushButton* b : {cmdMover, cmdCopiar, cmdBorrar})
        comandos->addWidget(b);
    comandos->addStretch();
    (new QVBoxLayout(fraComentarios))->addWidget(grdComentarioOriginal);
    (new QVBoxLayout(fraComentarioNuevos))->addWidget(grdComentariosNuevos);
    (new QVBoxLayout(panInfoAdicional))->addWidget(griConsulta);
    // Starts hidden, which cmdConsultar_Click relies on: its first press must show the panel.
    panInfoAdicional->hide();
    // Shown, it covers the stop lists: painted whole, so nothing of them shows through.
    panInfoAdicional->setAutoFillBackground(true);

    auto* capa = new QGridLayout(this);
    capa->addWidget(original, 0, 0);
    capa->addWidget(nuevo, 0, 2);
    capa->addWidget(paradas, 1, 0);
    capa->addLayout(comandos, 1, 1);
    capa->addWidget(paradasN, 1, 2);
    capa->addWidget(panInfoAdicional, 1, 0, 1, 3);
    capa->addWidget(fraComentarios, 2, 0);
    capa->addWidget(fraComentarioNuevos, 2, 2);
    // "Consultar" stays below the panel it shows, which covers the lists and their commands.
    auto* fraBotones = new QHBoxLayout;
    fraBotones->addWidget(cmdConsultar);
    fraBotones->addStretch();
    fraBotones->addWidget(cmdDesdoblar);
    fraBotones->addWidget(cmdCancelar);
    capa->addLayout(fraBotones, 3, 0, 1, 3);
    capa->setRowStretch(1, 2);
    capa->setRowStretch(2, 1);
    resize(1000, 680);

    connect(cmdCopiar, &QPushButton::clicked, this, &frmServicioDesdoble::Copiar);
    connect(cmdMover, &QPushButton::clicked, this, &frmServicioDesdoble::Mover);
    connect(cmdBorrar, &QPushButton::clicked, this, &frmServicioDesdoble::Eliminar);
    connect(mnuParadasCopiar, &QAction::triggered, this, &frmServicioDesdoble::Copiar);
    connect(mnuParadasMover, &QAction::triggered, this, &frmServicioDesdoble::Mover);
    connect(mnuParadasEliminar, &QAction::triggered, this, &frmServicioDesdoble::Eliminar);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmServicioDesdoble::cmdConsultar_Click);
    connect(cmdDesdoblar, &QPushButton::clicked, this, &frmServicioDesdoble::cmdDesdoblar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServicioDesdoble::cmdCancelar_Click);
    VigilarCambios({this});
    // The list last clicked or passed over by the mouse becomes the source. FijarDireccion records
    // that in the button captions, and Copiar and Mover read it back from there.
    connect(griParadas, &vaSpread::Click, this, [this] { FijarDireccion(true); });
    connect(griParadasN, &vaSpread::Click, this, [this] { FijarDireccion(false); });
    connect(griParadas, &vaSpread::MouseMove, this, [this] { FijarDireccion(true); });
    connect(griParadasN, &vaSpread::MouseMove, this, [this] { FijarDireccion(false); });
    for (vaSpread* g : {griParadas, griParadasN}) {
        // With this policy the right button still arrives as an ordinary mouse event, which
        // eventFilter turns into the stops menu.
        g->setContextMenuPolicy(Qt::PreventContextMenu);
        // Both the grid and its viewport are watched: mouse events reach the viewport, while keys
        // go to the grid, which holds the focus.
        g->installEventFilter(this);
        if (g->viewport())
            g->viewport()->installEventFilter(this);
    }
}

frmServicioDesdoble::~frmServicioDesdoble()
{
    // The grids are children, deleted by the base class after this body has run. Without the
    // filters removed, events they receive meanwhile would still be sent to this object.
    for (vaSpread* g : {griParadas, griParadasN}) {
        g->removeEventFilter(this);
        if (g->viewport())
            g->viewport()->removeEventFilter(this);
    }
    // Last chance to give the lock back, for a form destroyed without being hidden. If it was
    // already released, the call does nothing.
    LiberarBloqueo();
}

// One server call answers with several result sets, and each can be read only in its turn: the
// controls' data, the lock answer, the passengers per pair of stops and finally the service's own
// data. Moving a read, or adding one between them, would give every later step the wrong set.
bool frmServicioDesdoble::Design()
{
    namespace I = frmServicioDesdobleInterno;
    Cancel = 0;
    Cargar();
    FuncionesVarias::CentrarFormulario(this);
    FuncionesVarias::ConfigurarFecha(txtFechaN);
    ClsAplicacion* app = I::App(apl);
    // Kept as a field because LiberarBloqueo has to name the same departure when it gives the lock
    // back.
    m_salidaServicio = I::LeerSalida(FechaServicio);
    app->CargarControlesMR(this,
                           Llamada(QStringLiteral("frmServiciosDesdoble_Design3"))
                               .Texto(Empresa)
                               .Texto(Servicio)
                               .FechaHora(m_salidaServicio)
                               .Texto(app->Usuario),
                           false);
    // The new service starts without stops, whatever the loading left in its list; they arrive
    // through Copiar or Mover.
    griParadasN->SetMaxRows(0);

    // The lock answer.
    if (!app->HayMasResultados() || !app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        Plataforma::MostrarMensaje(QStringLiteral("Error al bloquear"));
        m_bloqueo = false;
    } else {
        // Code 0 holds the lock silently, and code 3 shows its message but still holds it. With
        // any other code the message is shown and the form stays without the lock.
        const int codigo = app->Campo(1).trimmed().toInt();
        if (codigo != 0)
            Plataforma::MostrarMensaje(app->Campo(2));
        m_bloqueo = codigo == 0 || codigo == 3;
    }
    // Without the lock the form still opens, but only for consultation: the commands that change
    // stops or generate the split are off, and eventFilter does not open the menu either.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdDesdoblar, cmdMover, cmdCopiar, cmdBorrar})
        w->setEnabled(m_bloqueo);
    for (QAction* a : {mnuParadasMover, mnuParadasCopiar, mnuParadasEliminar})
        a->setEnabled(m_bloqueo);
    mnuParadas->setEnabled(m_bloqueo);

    // This has to come after the stops are loaded, since their number sets the size of the matrix,
    // and before the service's data, since it consumes the result set that precedes it.
    ArmarMatriz();
    for (vaSpread* g : {griParadas, griParadasN})
        g->SetOperationMode(ModoOperacion::SeleccionExtendida);
    PrepararComentarios(grdComentarioOriginal);
    PrepararComentarios(grdComentariosNuevos);
    if (app->HayMasResultados()) {
        if (!app->ConsultarSQLMR(true, Sentencia::Pendiente(), false)) {
            Plataforma::MostrarMensaje(QStringLiteral("No existen datos del modelo"));
        } else {
            // Remembered for ElegirClase, which proposes it or uses it unchanged.
            m_claseOriginal = app->Campo(QStringLiteral("ServicioClase")).trimmed();
            app->AsignarDatos(this);
            // The new service first shows the original's hour; as soon as stops are copied or
            // moved, Seguimiento replaces it with that of the new list's first stop.
            txtHoraN->SetValue(app->Campo(QStringLiteral("txtHora")).trimmed());
        }
    }
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    return true;
}

// Builds a square table with the stops in the same order on both axes, holding the passengers for
// each pair of stops. Colorear later reads it to find passengers that the split would separate.
void frmServicioDesdoble::ArmarMatriz()
{
    ClsAplicacion* app = frmServicioDesdobleInterno::App(apl);
    const int n = griParadas->MaxRows();
    griConsulta->SetMaxRows(n);
    griConsulta->SetMaxCols(n);
    for (int i = 1; i <= n; ++i) {
        const QString codigo = frmServicioDesdobleInterno::Dato(griParadas, "Codigo", i).trimmed();
        // Row 0 and column 0 hold the stop codes. They must be filled before the pairs are read,
        // as each pair finds its cells through these headings.
        griConsulta->SetText(i, 0, codigo);
        griConsulta->SetText(0, i, codigo);
    }
    if (app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        app->MoveFirst();
        for (int r = 1; r <= app->cantidad(); ++r, app->MoveNext()) {
            QString origen = app->Campo(QStringLiteral("Origen")).trimmed();
            QString destino = app->Campo(QStringLiteral("Destino")).trimmed();
            const int cant = app->Campo(QStringLiteral("Cant")).trimmed().toInt();
            QString o2 = origen, d2 = destino;
            const int colOrigen = FuncionesVarias::GrillaBuscarColumna(griConsulta, origen);
            const int filaDestino = FuncionesVarias::GrillaBuscarFila(griConsulta, destino);
            const int colDestino = FuncionesVarias::GrillaBuscarColumna(griConsulta, d2);
            const int filaOrigen = FuncionesVarias::GrillaBuscarFila(griConsulta, o2);
            // A pair with a stop the list does not hold has no cell.
            if (colOrigen < 1 || filaDestino < 1 || colDestino < 1 || filaOrigen < 1)
                continue;
            // Each count goes into both mirrored cells, so the sequence of the two stops in the
            // answer does not matter. With 3 passengers from stop 1 to stop 3, column 1 row 3 and
            // column 3 row 1 both gain 3, and the latter is the one left visible.
            for (auto [c, f] : {std::pair{colOrigen, filaDestino}, std::pair{colDestino, filaOrigen}}) {
                // An empty cell counts as 0, and a pair that comes in several rows adds up.
                griConsulta->SetText(c, f, QString::number(griConsulta->GetText(c, f).trimmed().toInt() + cant));
                griConsulta->Celda(c, f).SetBackColor(frmServicioDesdobleInterno::kCeleste);
            }
        }
    }
    if (n > 0)
        for (int c = 2; c <= n; ++c)
            griConsulta->SetColWidth(c, griConsulta->ColWidth(1));
    // The diagonal and everything below it repeat the upper half or mean nothing, so they are
    // painted with text and background in the same grey. Their numbers remain in the cells but
    // cannot be seen.
    const QColor gris = palette().color(QPalette::Window);
    for (int f = 1; f <= n; ++f)
        for (int c = 1; c <= f; ++c)
            griConsulta->Celda(c, f).SetBackColor(gris).SetForeColor(gris);
}

void frmServicioDesdoble::PrepararComentarios(vaSpread* lista)
{
    // An empty list has no block of cells to paint.
    if (lista->MaxRows() > 0 && lista->MaxCols() > 0)
        lista->Celdas(1, 1, lista->MaxCols(), lista->MaxRows()).SetBackColor(Qt::white).SetForeColor(Qt::black);
    lista->SetSelectBlockOptions(0);
    QString nombre = QStringLiteral("Sel");
    const int sel = FuncionesVarias::GrillaBuscarColumna(lista, nombre);
    if (sel < 1)
        return;
    // Every comment starts ticked, with its tick cell unlocked so that the user can clear it.
    // EnviarComentarios sends the value of this column with each row.
    for (int f = 1; f <= lista->MaxRows(); ++f) {
        lista->Celda(sel, f).SetBackColor(QColor(224, 224, 224)).SetLock(false);
        lista->SetText(sel, f, QStringLiteral("1"));
    }
}

// ---- stop lists

void frmServicioDesdoble::FijarDireccion(bool desdeOriginal)
{
    // These captions are more than labels: Copiar and Mover compare them letter by letter to
    // choose the source list. A change of wording here has to be made there too, or every copy
    // would run backwards.
    cmdMover->setText(desdeOriginal ? QStringLiteral("Mover >>") : QStringLiteral("<< Mover"));
    cmdCopiar->setText(desdeOriginal ? QStringLiteral("Copiar >>") : QStringLiteral("<< Copiar"));
}

bool frmServicioDesdoble::eventFilter(QObject* objeto, QEvent* evento)
{
    vaSpread* lista = nullptr;
    // Events from a viewport are attributed to the grid that owns it; for other objects the
    // pointer stays null and the event goes on to the base class.
    for (vaSpread* g : {griParadas, griParadasN})
        if (objeto == g || objeto == g->viewport())
            lista = g;
    if (lista && m_bloqueo) {
        if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
            const bool desdeOriginal = lista == griParadas;
            mnuParadasCopiar->setText(desdeOriginal ? QStringLiteral("Copiar >>") : QStringLiteral("<< Copiar"));
            mnuParadasMover->setText(desdeOriginal ? QStringLiteral("Mover >>") : QStringLiteral("<< Mover"));
            mnuParadas->popup(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
            // Returning true ends the event here, so the grid does not also handle the click that
            // opened the menu.
            return true;
        }
        if (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Menu) {
            // The keyboard gives no pointer position, so the menu opens slightly inside the list's
            // upper left corner.
            mnuParadas->popup(lista->mapToGlobal(QPoint(20, 20)));
            return true;
        }
    }
    return Ventana::eventFilter(objeto, evento);
}

void frmServicioDesdoble::Copiar()
{
    namespace I = frmServicioDesdobleInterno;
    cmdDesdoblar->setEnabled(true);
    // The direction comes from the button's caption, also when the command was chosen in the menu.
    const bool adelante = cmdCopiar->text() == QLatin1String("Copiar >>");
    vaSpread* origen = adelante ? griParadas : griParadasN;
    vaSpread* destino = adelante ? griParadasN : griParadas;
    if (origen->MaxRows() == 0)
        return;
    // The source keeps its rows when copying, so a plain walk down the list is enough; Mover needs
    // more care because its source shrinks.
    for (int f = 1; f <= origen->MaxRows(); ++f)
        if (I::Elegida(origen, f)) {
            FuncionesVarias::CopiarParada(origen, destino, f, false, true);
            I::OrdenarPorOrden(destino);
        }
    // Clearing the marks keeps a second press from copying the same stops again.
    I::LimpiarSeleccion(origen);
    Seguimiento();
}

void frmServicioDesdoble::Mover()
{
    namespace I = frmServicioDesdobleInterno;
    cmdDesdoblar->setEnabled(true);
    const bool adelante = cmdMover->text() == QLatin1String("Mover >>");
    vaSpread* origen = adelante ? griParadas : griParadasN;
    vaSpread* destino = adelante ? griParadasN : griParadas;
    if (origen->MaxRows() == 0)
        return;
    // Holds chosen rows that CopiarParada did not take out. Since each successful move restarts
    // the walk, they would otherwise be tried again on every pass. With rows 2 and 4 chosen and 2
    // refused, row 4 moves, the walk restarts, row 2 is skipped and the loop ends.
    QList<int> refusadas;
    for (int f = 1; f <= origen->MaxRows(); ++f) {
        if (!I::Elegida(origen, f) || refusadas.contains(f))
            continue;
        // The row count is how the result is known: one row fewer means the stop moved, the same
        // number means it was refused.
        const int antes = origen->MaxRows();
        FuncionesVarias::CopiarParada(origen, destino, f, true, true);
        I::OrdenarPorOrden(destino);
        if (origen->MaxRows() < antes) {
            // The source lost a row: the walk starts again from the top.
            for (int& r : refusadas)
                if (r > f)
                    --r;
            // The loop's increment turns this into row 1. Going on from the current row would skip
            // the one that has just slid into its place.
            f = 0;
        } else {
            refusadas << f;
        }
    }
    I::LimpiarSeleccion(origen);
    Seguimiento();
}

void frmServicioDesdoble::Eliminar()
{
    namespace I = frmServicioDesdobleInterno;
    // Looks for at least one visible chosen row before touching anything; without one the user is
    // told how removal works and both lists stay as they are.
    bool elegida = false;
    for (int f = 1; f <= griParadasN->MaxRows() && !elegida; ++f)
        elegida = I::Elegida(griParadasN, f);
    // Only the new service's stops are removed; the original service loses a stop by moving it.
    if (!elegida) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("Eliminar quita las paradas seleccionadas en la lista del servicio nuevo. Para quitar "
                           "paradas del servicio original, páselas al servicio nuevo con \"Mover >>\"."));
        return;
    }
    // The chosen stops are first handed back to the original's list, while their rows still exist
    // to be read. Only the later loop deletes them from this one.
    for (int f = 1; f <= griParadasN->MaxRows(); ++f)
        if (I::Elegida(griParadasN, f)) {
            FuncionesVarias::CopiarParada(griParadasN, griParadas, f, false, false);
            I::OrdenarPorOrden(griParadas);
        }
    cmdDesdoblar->setEnabled(true);
    for (int f = 1; f <= griParadasN->MaxRows(); ++f)
        if (I::Elegida(griParadasN, f)) {
            griParadasN->DeleteRows(f, 1);
            // Deleting a row moves those below it up. With rows 2 and 3 chosen, removing 2 puts
            // the other in its place, and continuing at 3 would miss it, so the walk starts over.
            f = 0;
        }
    I::LimpiarSeleccion(griParadasN);
    Seguimiento();
}

void frmServicioDesdoble::Colorear(vaSpread* lista)
{
    namespace I = frmServicioDesdobleInterno;
    // All codes of the list are gathered first, because each row has to be compared with the
    // complete list and not just with the stops above it.
    QStringList codigos;
    for (int f = 1; f <= lista->MaxRows(); ++f)
        codigos << I::Dato(lista, "Codigo", f).trimmed();
    for (int f = 1; f <= lista->MaxRows(); ++f) {
        QString codigo = codigos.at(f - 1);
        // A stop that is not in the matrix gives no column; the search below is then skipped and
        // the row turns white.
        const int col = FuncionesVarias::GrillaBuscarColumna(griConsulta, codigo);
        // True once a stop is found where passengers for this one board and which this list lacks.
        // If 3 people travel from stop 1 to stop 3 and the list holds only stop 3, its row is
        // highlighted; when stop 1 joins the list, it turns white again.
        bool separados = false;
        // Cells above the diagonal: passengers boarding at an earlier stop.
        for (int r = 1; col > 0 && r < col && !separados; ++r)
            separados = !griConsulta->GetText(col, r).trimmed().isEmpty()
                        && !codigos.contains(griConsulta->GetText(0, r).trimmed());
        FuncionesVarias::GrillaColorearFila(lista, f, separados ? I::kCeleste : I::kBlanco);
    }
}

// Runs after every change of the lists. The header fields must be set from the first stop before
// the times are recalculated, because RecalcularHorarios takes the new departure from those
// fields.
void frmServicioDesdoble::Seguimiento()
{
    namespace I = frmServicioDesdobleInterno;
    Colorear(griParadasN);
    Colorear(griParadas);
    if (griParadasN->MaxRows() > 0) {
        // Takes the last seven characters, trims them and keeps five, so both "08:30" and
        // "08:30AM" give 08:30.
        txtHoraN->SetValue(I::Dato(griParadasN, "Horario", 1).right(7).trimmed().left(5));
        txtFechaN->SetValue(I::LeerFechaHora(I::Dato(griParadasN, "Partida", 1)).toString(QStringLiteral("dd/MM/yyyy")));
    } else {
        // With no stops left the hour goes back to zero, while the date keeps its last value.
        txtHoraN->SetValue(QStringLiteral("00:00"));
    }
    if (griParadas->MaxRows() > 0) {
        txtHora->setText(I::Dato(griParadas, "Horario", 1).right(7).trimmed().left(5));
        txtFecha->setText(I::LeerFechaHora(I::Dato(griParadas, "Partida", 1)).toString(QStringLiteral("dd/MM/yyyy")));
    } else {
        txtHora->setText(QStringLiteral("00:00"));
    }
    // No questions here: the user has only rearranged stops and has not asked for the split yet.
    RecalcularHorarios(false);
    // The original service runs at its planned times, so a stop that comes back from the new list
    // loses any shift it was given there.
    for (int f = 1; f <= griParadas->MaxRows(); ++f)
        I::Asignar(griParadas, "Horario", f, I::LeerFechaHora(I::Dato(griParadas, "Partida", f)).toString(QStringLiteral("HH:mm")));
}

// Shifts the new service's stops by the difference between the typed departure and the one planned
// for its first stop. Planned at 08:00 and typed as 08:10, a stop planned for 09:30 shows 09:40.
// It returns false only when the user declines a question.
bool frmServicioDesdoble::RecalcularHorarios(bool conPreguntas)
{
    namespace I = frmServicioDesdobleInterno;
    if (griParadasN->MaxRows() == 0)
        return true;
    const QDateTime prevista = I::LeerFechaHora(I::Dato(griParadasN, "Partida", 1));
    const QTime hora = QTime::fromString(txtHoraN->Value().trimmed(), QStringLiteral("HH:mm"));
    if (txtHoraN->Value().trimmed().isEmpty() || !hora.isValid()) {
        // An empty or unreadable hour is replaced by the planned one, and the calculation runs
        // again with it.
        txtHoraN->SetValue(prevista.toString(QStringLiteral("HH:mm")));
        // Once: a first stop without a planned time leaves the times as they are.
        if (!QTime::fromString(txtHoraN->Value().trimmed(), QStringLiteral("HH:mm")).isValid())
            return true;
        return RecalcularHorarios(false);
    }
    const QDateTime salida = I::LeerFechaHora(txtFechaN->Value().trimmed() + u' ' + txtHoraN->Value().trimmed());
    // In minutes, negative for an earlier departure. Qt gives 0 when either moment is invalid,
    // which leaves the planned times unshifted.
    const qint64 d = prevista.secsTo(salida) / 60;
    // An earlier departure is questioned by any amount, a later one only from five minutes on: 4
    // minutes pass silently, 5 are asked about.
    if (conPreguntas) {
        QString pregunta;
        if (salida < prevista)
            pregunta = QStringLiteral("El horario de partida es anterior al previsto.  ¿Desea continuar?");
        else if (d >= 5)
            pregunta = QStringLiteral("El horario de partida es ") + QString::number(d)
                       + QStringLiteral(" minutos posterior al previsto.  ¿Desea continuar?");
        if (!pregunta.isEmpty() && I::Preguntar(pregunta, this) == vb::vbNo) {
            // Declining restores the planned hour in the field and stops before any stop's time is
            // rewritten.
            txtHoraN->SetValue(prevista.toString(QStringLiteral("HH:mm")));
            return false;
        }
    }
    I::Asignar(griParadasN, "Horario", 1, hora.toString(QStringLiteral("HH:mm")));
    // Each time is derived from the planned departure and not from the time shown, so repeated
    // calls do not add the shift twice. Only the hour is kept: 23:50 plus 20 minutes shows 00:10.
    for (int f = 2; f <= griParadasN->MaxRows(); ++f)
        I::Asignar(griParadasN, "Horario", f,
                   I::LeerFechaHora(I::Dato(griParadasN, "Partida", f)).addSecs(d * 60).toString(QStringLiteral("HH:mm")));
    return true;
}

void frmServicioDesdoble::cmdConsultar_Click()
{
    // isHidden reports the panel's own state, whether or not the window around it is visible.
    const bool mostrar = panInfoAdicional->isHidden();
    panInfoAdicional->setVisible(mostrar);
    // It shares its place with the stop lists: above them.
    if (mostrar)
        panInfoAdicional->raise();
    cmdConsultar->setText(mostrar ? QStringLiteral("&Volver") : QStringLiteral("&Consultar"));
    // While the panel covers the stops, the form can be neither accepted nor cancelled. On
    // returning, acceptance comes back only if the lock is held.
    cmdCancelar->setEnabled(!mostrar);
    cmdDesdoblar->setEnabled(!mostrar && m_bloqueo);
    fraComentarios->setEnabled(!mostrar);
    fraComentarioNuevos->setEnabled(!mostrar);
    grdComentariosNuevos->setEnabled(!mostrar);
}

// ---- journey check

int frmServicioDesdoble::GrillaBuscarFila(vaSpread* grilla, const QString& texto, int columna)
{
    // Ignores case and surrounding spaces and returns the first match, or 0 if there is none.
    const QString buscado = texto.trimmed();
    for (int f = 1; f <= grilla->MaxRows(); ++f)
        if (grilla->GetText(columna, f).trimmed().compare(buscado, Qt::CaseInsensitive) == 0) {
            // Besides returning the row, a match also moves the grid's active cell to it.
            grilla->SetActiveCell(2, f);
            return f;
        }
    return 0;
}

// Describes a journey as one text: for each stop its code, the minutes since the previous
// departure, the waiting time and the region. A stop 90 minutes after the previous one with a wait
// of 5 contributes its code, 0090, 005 and its region. On failure the message has already been
// shown.
bool frmServicioDesdoble::CadenaCamino(vaSpread* lista, QString& cadena)
{
    namespace I = frmServicioDesdobleInterno;
    QString nombre = QStringLiteral("Orden");
    const int colOrden = FuncionesVarias::GrillaBuscarColumna(griOculta, nombre);
    cadena.clear();
    QDateTime anterior;
    for (int f = 1; f <= lista->MaxRows(); ++f) {
        // Passing through a number removes spaces and leading zeros, so " 07" becomes "7" and can
        // match the hidden grid's text.
        const QString orden = QString::number(I::Dato(lista, "Orden", f).trimmed().toLongLong());
        const QString codigo = I::Dato(lista, "Codigo", f);
        const int filaOculta = colOrden > 0 ? GrillaBuscarFila(griOculta, orden, colOrden) : 0;
        // The departure comes from the hidden grid; when the stop's order number is not found
        // there it stays invalid.
        const QDateTime partida = filaOculta > 0 ? I::LeerFechaHora(I::Dato(griOculta, "Partida", filaOculta)) : QDateTime();
        const int espera = I::Dato(lista, "TiempoEspera", f).trimmed().toInt();
        qint64 minutos = 0;
        // The first stop has no section before it, so its minutes are 0 and its waiting time is
        // not checked.
        if (f > 1) {
            // If either departure is unknown the section counts as 0 minutes; otherwise its length
            // is used without a sign.
            minutos = (anterior.isValid() && partida.isValid()) ? std::abs(anterior.secsTo(partida) / 60) : 0;
            if (espera < 0) {
                Plataforma::MostrarMensaje(QStringLiteral("No pueden generarse desdobles con tramos de tiempos menores que cero: ")
                                           + codigo);
                return false;
            }
        }
        anterior = partida;
        // The widths pad with zeros but do not cut longer numbers.
        cadena += codigo + QString::asprintf("%04lld", static_cast<long long>(minutos)) + QString::asprintf("%03d", espera)
                  + I::Dato(lista, "Region", f);
    }
    return true;
}

// Asks the server for the journey that matches the list's text and returns its identifier in
// camino. The list needs at least one row, since its first and last stops are read; Generar has
// already required two.
bool frmServicioDesdoble::VerificarCamino(const QString& empresa, vaSpread* lista, QString& camino)
{
    namespace I = frmServicioDesdobleInterno;
    QString cadena;
    if (!CadenaCamino(lista, cadena))
        return false;
    ClsAplicacion* app = I::App(apl);
    const QString ruta = I::Dato(lista, "Ruta", 1).trimmed();
    const int ultima = lista->MaxRows();
    // The two ends of the journey, prepared once for the case where the server needs the distance
    // between them.
    const DistanciaParadas::Tramo tramo{empresa, I::Dato(lista, "Codigo", 1).trimmed(), I::Dato(lista, "Parada", 1).trimmed(),
                                        I::Dato(lista, "Codigo", ultima).trimmed(), I::Dato(lista, "Parada", ultima).trimmed()};
    // Ends in one of three ways: the server returns a journey, the execution fails, or no distance
    // is supplied. After a distance is recorded the same question is asked again.
    for (;;) {
        const Llamada verificar = Llamada::ConRetorno(QStringLiteral("Desdoble_Camino_Verificar2")).Texto(empresa).Texto(cadena).Texto(ruta);
        // A journey answers its row (return value 0); a return value without a row asks the distance.
        if (app->ConsultarSQL(verificar)) {
            camino = app->Campo(1).trimmed();
            return true;
        }
        // -1 marks a failed execution, for which asking the user for a distance would be no
        // remedy.
        if (app->RetornoEjecucion() == -1)
            return false;
        if (!DistanciaParadas::PedirYGrabar(tramo, false, windowTitle(), this))
            return false;
    }
}

// ---- generation

void frmServicioDesdoble::cmdDesdoblar_Click()
{
    // False means that the user declined the departure time, so nothing is sent.
    if (!RecalcularHorarios(true))
        return;
    // "1" marks the first attempt; Generar repeats itself with "0" after the server has answered
    // with code 999.
    Generar(QStringLiteral("1"));
}

// Sends the comments of both lists as temporary rows in one batch, type "1" for the original
// service and "2" for the new one. Generar does this before the generation call, which carries no
// comments itself.
bool frmServicioDesdoble::EnviarComentarios()
{
    namespace I = frmServicioDesdobleInterno;
    const QDateTime fecha = I::LeerSalida(Fecha);
    LoteLlamadas lote;
    // Goes ahead of the new rows because Generar can run more than once on the same form and sends
    // every comment again each time.
    lote << Llamada(QStringLiteral("Servicios_Comentarios_tmp_Baja"));
    // Unticked comments are sent too; the last value of each row says whether it was ticked.
    for (auto [lista, tipo] : {std::pair{grdComentarioOriginal, "1"}, std::pair{grdComentariosNuevos, "2"}})
        for (int f = 1; f <= lista->MaxRows(); ++f)
            lote << Llamada(QStringLiteral("Servicios_Comentarios_Tmp_Alta"))
                        .Texto(Empresa)
                        .Texto(QLatin1String(tipo))
                        .FechaHora(fecha)
                        .FechaHora(I::LeerSalida(I::Dato(lista, "Alta Fecha", f)))
                        .Texto(I::Dato(lista, "Usuario", f))
                        .Texto(I::Dato(lista, "HojaRuta", f))
                        .Texto(I::Dato(lista, "Comentario", f))
                        .Texto(I::Dato(lista, "Agencia", f))
                        .Texto(I::Dato(lista, "Orden", f))
                        .Omitido()
                        .Texto(I::Dato(lista, "Sel", f));
    return I::App(apl)->EjecutarSQL(lote) != -1;
}

// Returns false only when the chooser ends with an empty class, which Generar takes as a
// cancellation. Without the permission, or without a chooser, the original class is used and
// nothing is asked.
bool frmServicioDesdoble::ElegirClase(QString& clase)
{
    clase = m_claseOriginal;
    if (!PermisoModificarClase)
        return true;
    std::unique_ptr<Ventana> elegir = RegistroVentanas::Crear("frmServicioClase", this);
    if (!elegir)
        return true;
    elegir->Fijar("Empresa", Empresa)
        .Fijar("ServicioClaseOriginal", m_claseOriginal)
        .Fijar("TipoOperacion", QStringLiteral("DD"))
        .Fijar("PermisoModificarClase", true);
    if (elegir->Design())
        Plataforma::MostrarModal(elegir.get());
    // Read before the chooser is unloaded, while its properties still hold the user's answer.
    const QVariant elegida = elegir->Leer("ServicioClase");
    elegir->Descargar();
    // A chooser that answers no class text (its stand-in) keeps the original class.
    if (elegida.typeId() != QMetaType::QString)
        return true;
    clase = elegida.toString().trimmed();
    return !clase.isEmpty();
}

void frmServicioDesdoble::SumarMinutos(int minutos)
{
    namespace I = frmServicioDesdobleInterno;
    // Date and hour are joined before adding, so passing midnight also moves the date: 23:55 plus
    // 10 minutes becomes 00:05 of the following day.
    const QDateTime nueva = I::LeerFechaHora(txtFechaN->Value().trimmed() + u' ' + txtHoraN->Value().trimmed()).addSecs(minutos * 60);
    txtFechaN->SetValue(nueva.toString(QStringLiteral("dd/MM/yyyy")));
    txtHoraN->SetValue(nueva.toString(QStringLiteral("HH:mm")));
    // Called with questions, so a departure that now lies five or more minutes after the planned
    // one is put to the user again.
    RecalcularHorarios(true);
}

// Runs the split from the checks to the server's answer. Each step can end it: too few stops, a
// journey not found, equal journeys, comments not stored or a cancelled class. Nothing is
// generated before the final call.
void frmServicioDesdoble::Generar(const QString& verificar)
{
    namespace I = frmServicioDesdobleInterno;
    // A journey needs a start and an end, and moving stops out may have left the original with
    // fewer.
    if (griParadas->MaxRows() < 2) {
        Plataforma::MostrarMensaje(QStringLiteral("El recorrido del servicio original debe tener al menos dos paradas"));
        return;
    }
    if (griParadasN->MaxRows() < 2) {
        Plataforma::MostrarMensaje(QStringLiteral("El recorrido del servicio nuevo debe tener al menos dos paradas"));
        return;
    }
    I::Reloj reloj;
    QString camino1, camino2;
    // A driver's error has been shown already: one message per refusal.
    const auto sinCamino = [&](const QString& texto) {
        // The normal cursor returns before the message, which waits for the user.
        reloj.Normal();
        if (I::App(apl)->UltimoErrorDriver().isEmpty())
            Plataforma::MsgBox(texto, vb::vbExclamation, windowTitle(), this);
    };
    if (!VerificarCamino(Empresa, griParadas, camino1)) {
        sinCamino(QStringLiteral("Ha ocurrido un error al buscar el camino del servicio original"));
        return;
    }
    if (!VerificarCamino(Empresa, griParadasN, camino2)) {
        sinCamino(QStringLiteral("Ha ocurrido un error al buscar el camino del servicio Nuevo"));
        return;
    }
    // Equal identifiers mean that both lists describe the same journey, for instance after copying
    // every stop instead of moving some.
    if (camino1 == camino2) {
        reloj.Normal();
        Plataforma::MsgBox(QStringLiteral("No puede crear dos servicios semejantes"), vb::vbExclamation, windowTitle(), this);
        return;
    }
    const QString nueva = txtFechaN->Fecha().toString(QStringLiteral("dd/MM/yyyy")) + u' ' + txtHoraN->Value().trimmed();
    if (!EnviarComentarios())
        return;
    // The class chooser is a dialog, so the wait cursor is lifted while it is open and set again
    // for the generation.
    reloj.Normal();
    QString clase;
    if (!ElegirClase(clase))
        return;   // the chooser was cancelled: nothing is generated
    reloj.Ocupado();
    // The header fields follow the first stop still in the original's list, so this departure may
    // differ from the one the form was opened with.
    const QDate fechaOriginal = QDate::fromString(txtFecha->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    // This departure is sent month first, unlike the new one above, which goes day first.
    const QString original = fechaOriginal.toString(QStringLiteral("MM/dd/yyyy")) + u' ' + txtHora->text().trimmed();
    ClsAplicacion* app = I::App(apl);
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(*app, Llamada(QStringLiteral("Desdoble_Generar14"))
                                                                      .Texto(Empresa)
                                                                      .Texto(Servicio)
                                                                      .Texto(Fecha)
                                                                      .Texto(nueva)
                                                                      .Texto(camino1)
                                                                      .Texto(camino2)
                                                                      .Texto(original)
                                                                      .Texto(verificar)
                                                                      .Texto(app->Usuario)
                                                                      .Texto(clase)
                                                                      .Entero(0));
    reloj.Normal();
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta)
        return;   // no answer: no split is reported
    const int error = r.Codigo();
    if (r.Aceptada()) {
        const QString s1 = r.Valor("Servicio1").trimmed();
        QString texto = QStringLiteral("El desdoble ha sido realizado ") + s1 + QStringLiteral(" y ")
                        + r.Valor("Servicio2").trimmed();
        if (r.Valor("HayReintegros").trimmed() == QLatin1String("1"))
            texto += QStringLiteral("\r\n\r\nATENCION: Hay reintegros asignados al servicio ") + s1;
        const int id1 = r.Valor("ServicioId1").trimmed().toInt();
        const int id2 = r.Valor("ServicioId2").trimmed().toInt();
        // Must be set before hide(), because hiding leads to LiberarBloqueo, which would otherwise
        // try to release a lock that no longer exists.
        m_desdoblado = true;
        m_bloqueo = false;   // the server released it with the split
        Plataforma::MostrarMensaje(texto);
        Exito = true;
        // If the hours and kilometres form is registered, it receives the identifiers of both
        // services: through its method when it has one with exactly this signature, otherwise
        // through its properties followed by Design.
        if (Ventana* horas = RegistroVentanas::Instancia("frmServiciosHorasKmPactadosSeleccionar")) {
            if (horas->metaObject()->indexOfMethod("ObtenerHorasKmPactados(int,int,bool)") >= 0) {
                QMetaObject::invokeMethod(horas, "ObtenerHorasKmPactados", Q_ARG(int, id1), Q_ARG(int, id2), Q_ARG(bool, true));
            } else {
                horas->Fijar("ServicioID", id1).Fijar("ServicioId2", id2).Fijar("Doble", true);
                horas->Design();
            }
            horas->Descargar();
        }
        hide();
        return;
    }
    // The process took too long, so the form closes and hiding it releases the lock; the user has
    // to start again.
    if (error == 6) {
        Plataforma::MostrarMensaje(QStringLiteral("No se ha realizado el proceso ya que ha transcurrido demasiado tiempo desde el "
                                                  "inicio del mismo.  Por favor vuelva a realizarlo"));
        Exito = false;
        hide();
        return;
    }
    // The server found repeated times and says how many minutes would avoid them. The two
    // questions are independent: the split can go ahead even if the extra minutes are declined.
    if (error == 999) {
        const int minutos = r.Valor("Minutos").trimmed().toInt();
        if (I::Preguntar(QStringLiteral("Hay que agregar ") + QString::number(minutos)
                             + QStringLiteral(" minuto/s para que no haya repetición de horarios.  ¿Desea agregarlo/s?"),
                         this)
            == vb::vbYes)
            SumarMinutos(minutos);
        // The repetition goes through the whole method again, including journeys, comments and
        // class, with the departure as it now stands.
        if (I::Preguntar(QStringLiteral("¿Desea realizar el desdoble?"), this) == vb::vbYes)
            Generar(QStringLiteral("0"));
        return;
    }
    // Any other code shows the server's text and leaves the form open with its lock, so the user
    // can correct the data and retry.
    Plataforma::MostrarMensaje(r.Valor("Titulo"));
}

// ---- closing

void frmServicioDesdoble::cmdCancelar_Click()
{
    // If leaving is refused, the form stays open and the lock is kept.
    if (!PuedeSalir())
        return;
    // Released before hiding; hideEvent then finds the flag cleared and sends nothing.
    LiberarBloqueo();
    Exito = false;
    hide();
}

void frmServicioDesdoble::LiberarBloqueo()
{
    // Does nothing when the lock was never obtained, has been given back or ended with the split,
    // so each way of closing can call it freely.
    if (!m_bloqueo || m_desdoblado)
        return;
    // Cleared before the call, so that a later hide or the destructor cannot send the release a
    // second time.
    m_bloqueo = false;
    ClsAplicacion* app = frmServicioDesdobleInterno::App(apl);
    if (!app)
        return;
    app->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_DesBloquear2"))
                         .Texto(Empresa)
                         .Texto(Servicio)
                         .FechaHora(m_salidaServicio)
                         .Texto(QStringLiteral("DES"))
                         .Texto(app->Usuario));
}

// A spontaneous hide comes from the window system, as when the window is minimised; the user is
// still working on the split then, so the lock has to stay.
void frmServicioDesdoble::hideEvent(QHideEvent* evento)
{
    // Any close (close box, Alt+F4, Escape, answer 6) gives the lock back.
    if (!evento->spontaneous())
        LiberarBloqueo();
    Ventana::hideEvent(evento);
}

#include "moc_frmServicioDesdoble.cpp"

ZOLM_VENTANA(frmServicioDesdoble)
