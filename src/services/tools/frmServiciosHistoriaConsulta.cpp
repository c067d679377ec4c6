/*
 * Loads a service's history from one stored procedure and draws it as a tree. The procedure
 * answers with two results: first the key of the node to mark, then the nodes themselves, the root
 * in the first row. Each node is indexed by key as it is created, so later rows find their parent
 * and the marking step finds its target. The public properties must be filled in before the window
 * loads, because the query runs at that point and reads them.
 */
#include "frmServiciosHistoriaConsulta.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "EventoHistoriaServicio.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosHistoriaConsultaInterno {

// The table the server keeps the off-line service records' audit under.
const QString kTablaFueraLinea = QStringLiteral("Servicios_FueraLinea");
// Keys that name no node are looked up once more by their last characters.
constexpr int kLargoClaveCorta = 22;

// Every node is bold, so the underline is what sets the marked one apart.
void Resaltar(QTreeWidgetItem* nodo, bool subrayado)
{
    QFont fuente = nodo->font(0);
    fuente.setBold(true);
    fuente.setUnderline(subrayado);
    nodo->setFont(0, fuente);
}

} // namespace frmServiciosHistoriaConsultaInterno
} // namespace

frmServiciosHistoriaConsulta::frmServiciosHistoriaConsulta(QWidget* padre)
    : Ventana(padre, QStringLiteral("Historia de Servicios"))
{
    SSTree1 = Control<QTreeWidget>("SSTree1");
    SSTree1->setHeaderHidden(true);
    SSTree1->setColumnCount(1);
    SSTree1->setRootIsDecorated(true);
    SSTree1->setUniformRowHeights(true);
    SSTree1->setIconSize(QSize(16, 16));
    SSTree1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SSTree1->header()->setStretchLastSection(false);
    ImageList1 = EventoHistoriaServicio::Imagenes();
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial Fuera de Linea"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdHistorial);
    botones->addStretch(1);
    botones->addWidget(cmdVolver);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(SSTree1, 1);
    capa->addLayout(botones);
    resize(940, 600);

    connect(cmdHistorial, &QPushButton::clicked, this, &frmServiciosHistoriaConsulta::MostrarHistorialFueraLinea);
    connect(cmdVolver, &QPushButton::clicked, this, &Ventana::Descargar);
    NoSonCambios({this});
}

// Returns true whatever the query gave, so a failed or empty history leaves an empty tree and does
// not refuse the load.
bool frmServiciosHistoriaConsulta::Form_Load()
{
    cmdHistorial->setVisible(FueraLinea);
    CargarHistoria();
    return true;
}

void frmServiciosHistoriaConsulta::CargarHistoria()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada sql = Llamada(QStringLiteral("Servicios_Historia_Consulta")).Texto(Empresa).Texto(Servicio).Texto(Fecha);
    // A false answer alone is not a failure, since the first result may simply have no rows; only
    // a real SQL error stops the load.
    if (!app.ConsultarSQLMR(false, sql, false) && app.RetornoEjecucion() == Db::SQL_ERROR)
        return;
    if (app.cantidad() > 0)
        m_claveSeleccionado = app.Campo(QStringLiteral("ClaveSeleccionado"));
    if (!app.HayMasResultados())
        return;
    // Moves on to the second result of the same call instead of sending a new statement.
    // ArmarArbol then reads the rows from the application object, so no other query may run in
    // between.
    app.ConsultarSQLMR(true, Sentencia::Pendiente(), false);
    ArmarArbol();
}

void frmServiciosHistoriaConsulta::ArmarArbol()
{
    ClsAplicacion& app = *Aplicacion();
    // Clearing the tree deletes its items, and the index holds plain pointers to them, so both are
    // emptied together, before the exit for no rows.
    SSTree1->clear();
    m_nodos.clear();
    const int filas = app.cantidad();
    if (filas == 0)
        return;
    app.MoveFirst();
    auto* raiz = new QTreeWidgetItem(SSTree1);
    AgregarNodo(raiz, app.Campo(QStringLiteral("Clave")), app.Campo(QStringLiteral("Texto")));
    // Picture numbers count from 1 and the list from 0, hence the subtraction here and for each
    // event below.
    raiz->setIcon(0, ImageList1.at(EventoHistoriaServicio::ImagenRaiz - 1));
    raiz->setData(0, RolImagen, EventoHistoriaServicio::ImagenRaiz);
    for (int fila = 2; fila <= filas; ++fila) {
        app.MoveNext();
        // A parent the server did not send before its child: the node hangs from the root.
        QTreeWidgetItem* padre = Nodo(app.Campo(QStringLiteral("Padre")));
        auto* nodo = new QTreeWidgetItem(padre ? padre : raiz);
        const QString texto = app.Campo(QStringLiteral("Texto"));
        // Goes before the event lookup because it sets the plain text and picture 0. A row with no
        // known event keeps those values; a known one overwrites them.
        AgregarNodo(nodo, app.Campo(QStringLiteral("Clave")), texto);
        const auto evento = EventoHistoriaServicio::Buscar(app.Campo(QStringLiteral("Tipo")), texto);
        if (!evento)
            continue;
        nodo->setText(0, evento->Etiqueta + texto);
        nodo->setIcon(0, ImageList1.at(evento->Imagen - 1));
        nodo->setData(0, RolImagen, evento->Imagen);
        if (evento->Color)
            nodo->setForeground(0, *evento->Color);
    }
    SSTree1->expandAll();
    MarcarSeleccionado();
}

void frmServiciosHistoriaConsulta::AgregarNodo(QTreeWidgetItem* nodo, const QString& clave, const QString& texto)
{
    nodo->setText(0, texto);
    nodo->setData(0, RolClave, clave);
    nodo->setData(0, RolImagen, 0);
    // When a key comes twice both nodes appear in the tree, but later children hang from the
    // first, and the first is the one that can be marked.
    if (!m_nodos.contains(clave))
        m_nodos.insert(clave, nodo);
    frmServiciosHistoriaConsultaInterno::Resaltar(nodo, false);
}

QTreeWidgetItem* frmServiciosHistoriaConsulta::Nodo(const QString& clave) const
{
    return m_nodos.value(clave, nullptr);
}

// Does nothing when the tree is empty or holds a lone root, where there is nothing to tell the
// node apart from.
void frmServiciosHistoriaConsulta::MarcarSeleccionado()
{
    const QTreeWidgetItem* raiz = SSTree1->topLevelItem(0);
    if (!raiz || (SSTree1->topLevelItemCount() < 2 && raiz->childCount() == 0))
        return;
    QTreeWidgetItem* nodo = Nodo(m_claveSeleccionado);
    // A 25 character key is retried without its first 3. A key of 22 characters or fewer comes
    // back whole from right(), so the retry just misses again.
    if (!nodo)
        nodo = Nodo(m_claveSeleccionado.right(frmServiciosHistoriaConsultaInterno::kLargoClaveCorta));
    if (!nodo)
        return;
    frmServiciosHistoriaConsultaInterno::Resaltar(nodo, true);
    SSTree1->setCurrentItem(nodo);
    nodo->setSelected(true);
    // Works on a tree already expanded by ArmarArbol, so the node has a place to scroll to.
    SSTree1->scrollToItem(nodo);
}

// The off-line record is found by ServicioID alone, not by the company, service and date used for
// the history.
void frmServiciosHistoriaConsulta::MostrarHistorialFueraLinea()
{
    FuncionesVariasAuditoria::MostrarAuditoriaCambios(
        Llamada(QStringLiteral("Servicios_FueraLinea_Audit_Consultar")).Texto(ServicioID),
        frmServiciosHistoriaConsultaInterno::kTablaFueraLinea);
}

ZOLM_VENTANA(frmServiciosHistoriaConsulta)

#include "moc_frmServiciosHistoriaConsulta.cpp"
