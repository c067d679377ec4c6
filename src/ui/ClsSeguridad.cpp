/*
 * Turns the user's rights, loaded as lists of number pairs, into enabled or disabled controls and
 * yes/no answers. Loading goes through Cargar, which reads a query result into ClsRama entries;
 * the checks then translate names into codes with CodigoPorDescripcion and look for the pair with
 * PermisoOtorgado. BuscarPermisos and ComandoPermitido share PermisoDeControl, so what a window
 * shows and what a command may run follow the same rule. CargarColleccionesPermisos has to run
 * before the checks, since they read the lists it fills.
 */
#include "ClsSeguridad.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVariant>
#include <QWidget>

#include "ConjuntoPermisos.h"
#include "NEEDED1.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"

namespace Permisos {
// A null object and an object without the property both give an empty text.
QString Tag(const QObject* objeto) { return objeto ? objeto->property("Tag").toString() : QString(); }
}

namespace {
namespace ClsSeguridadInterno {
// Chooses which code of an entry CodigoPorDescripcion returns.
enum { TipoSubSistema = 0, TipoAccion = 1 };

// A menu item's Name: its own objectName, or its menu's for a menu title.
QString NombreItem(const QAction* item)
{
    if (!item->objectName().isEmpty())
        return item->objectName();
    // The action that stands for a submenu usually has no name of its own; the name is on the
    // QMenu it opens.
    if (const QMenu* menu = item->menu<QMenu*>())
        return menu->objectName();
    return QString();
}

// An item whose text is just "-" counts as a separator too, besides Qt's own kind.
bool EsSeparador(const QAction* item) { return item->isSeparator() || item->text() == QLatin1String("-"); }

// A missing property converts to 0, so items that never set it are not left out of permissions.
bool TieneAyuda(const QAction* item) { return item->property("HelpContextID").toInt() > 0; }

// Menu items whose objectName has no "_": they name a subsystem for the items
// called after them ("mnuX" governs "mnuX_Y").
bool ExisteMenuPrefijo(const QWidget* ventana, const QString& prefijo)
{
    // The search takes in the actions of all descendants of the window, not just those of its menu
    // bar.
    const auto items = ventana->findChildren<QAction*>();
    for (const QAction* item : items) {
        const QString nombre = NombreItem(item);
        if (!nombre.contains(QLatin1Char('_')) && nombre == prefijo)
            return true;
    }
    return false;
}
} // namespace ClsSeguridadInterno
} // namespace

// The first entry whose text matches exactly wins, case and spaces included. There is no separate
// failure result: an unknown name comes back as 0, and the caller looks for a pair with that 0.
int ClsSeguridad::CodigoPorDescripcion(const QList<ClsRama>& lista, const QString& descripcion,
                                       int tipo)
{
    for (const ClsRama& rama : lista) {
        if (rama.Descripcion == descripcion) {
            if (tipo == ClsSeguridadInterno::TipoSubSistema)
                return rama.SubSistema;
            return tipo == ClsSeguridadInterno::TipoAccion ? rama.Accion : 0;
        }
    }
    return 0;
}

// Both numbers must match in the same entry; holding the action under another subsystem does not
// count.
bool ClsSeguridad::PermisoOtorgado(const QList<ClsRama>& lista, int subsistema, int accion)
{
    for (const ClsRama& rama : lista)
        if (rama.SubSistema == subsistema && rama.Accion == accion)
            return true;
    return false;
}

bool ClsSeguridad::UsuarioTienePermiso(const QString& subsistema, const QString& accion) const
{
    return PermisoOtorgado(PermisosUsuario,
                           CodigoPorDescripcion(ListaSubSistemas, subsistema, ClsSeguridadInterno::TipoSubSistema),
                           CodigoPorDescripcion(ListaAcciones, accion, ClsSeguridadInterno::TipoAccion));
}

// Three outcomes: true or false when the control stands for a right, nullopt when it stands for
// none. A push button is judged by its Tag, an action by its name, and an object of another type
// gives nullopt.
std::optional<bool> ClsSeguridad::PermisoDeControl(const QWidget* ventana,
                                                   const QObject* control) const
{
    const int s = CodigoPorDescripcion(ListaSubSistemas, Permisos::Tag(ventana), ClsSeguridadInterno::TipoSubSistema);
    if (qobject_cast<const QPushButton*>(control)) {
        const QString clave = Permisos::Tag(control);
        // A button without a Tag is not a guarded command, so its state is left to the window.
        if (clave.trimmed().isEmpty())
            return std::nullopt;
        return PermisoOtorgado(PermisosUsuario, s,
                               CodigoPorDescripcion(ListaAcciones, clave, ClsSeguridadInterno::TipoAccion));
    }
    const auto* item = qobject_cast<const QAction*>(control);
    if (!item || ClsSeguridadInterno::EsSeparador(item) || ClsSeguridadInterno::TieneAyuda(item))
        return std::nullopt;
    const QString nombre = ClsSeguridadInterno::NombreItem(item);
    // The first "_" splits the name, so "mnuX_Y_Z" has the prefix "mnuX". A name that begins with
    // "_" has no prefix, hence the test for greater than 0.
    const int guion = nombre.indexOf(QLatin1Char('_'));
    if (guion > 0 && ClsSeguridadInterno::ExisteMenuPrefijo(ventana, nombre.left(guion))) {
        // Here the menu prefix replaces the window's Tag as subsystem, while the action is still
        // looked up by the full name. If "mnuX" has code 3 and "mnuX_Y" code 12, the user needs
        // the pair (3, 12).
        const int s2 = CodigoPorDescripcion(ListaSubSistemas, nombre.left(guion), ClsSeguridadInterno::TipoSubSistema);
        return PermisoOtorgado(PermisosUsuario, s2,
                               CodigoPorDescripcion(ListaAcciones, nombre, ClsSeguridadInterno::TipoAccion));
    }
    if (nombre.trimmed().isEmpty())
        return std::nullopt;
    // Without a governing menu, the item belongs to the window's own subsystem, like the buttons.
    return PermisoOtorgado(PermisosUsuario, s, CodigoPorDescripcion(ListaAcciones, nombre, ClsSeguridadInterno::TipoAccion));
}

// Writes the enabled state both ways, so it overrides what the window set earlier on a control
// that takes part; controls that answer nullopt are not touched.
void ClsSeguridad::BuscarPermisos(QWidget* ventana) const
{
    if (!ventana)
        return;
    const auto botones = ventana->findChildren<QPushButton*>();
    for (QPushButton* boton : botones)
        if (auto permitido = PermisoDeControl(ventana, boton))
            boton->setEnabled(*permitido);
    const auto items = ventana->findChildren<QAction*>();
    for (QAction* item : items)
        if (auto permitido = PermisoDeControl(ventana, item))
            item->setEnabled(*permitido);
    // Permission sets have no Tag of their own here: each right is checked under the window's
    // subsystem, by its Permiso text, and stored in the set under its Nombre.
    const int subsistema = CodigoPorDescripcion(ListaSubSistemas, Permisos::Tag(ventana), ClsSeguridadInterno::TipoSubSistema);
    const auto conjuntos = ventana->findChildren<ConjuntoPermisos*>();
    for (ConjuntoPermisos* conjunto : conjuntos)
        for (const ConjuntoPermisos::Derecho& d : conjunto->Derechos())
            conjunto->Fijar(d.Nombre, PermisoOtorgado(PermisosUsuario, subsistema,
                                                      CodigoPorDescripcion(ListaAcciones, d.Permiso, ClsSeguridadInterno::TipoAccion)));
}

bool ClsSeguridad::ComandoPermitido(const QWidget* ventana, const QObject* control) const
{
    // nullopt becomes true: a control outside the permission scheme is not held back.
    return PermisoDeControl(ventana, control).value_or(true);
}

QList<ClsRama> ClsSeguridad::Cargar(const Llamada& llamada, Forma forma)
{
    MatrizTexto tabla;
    NEEDED1::Aplicacion->CargarSQLVector(tabla, llamada);
    QList<ClsRama> lista;
    // Every form needs two columns, so a narrower result gives an empty list, and an empty list
    // grants nothing.
    if (tabla.Columnas() < 2)
        return lista;
    lista.reserve(tabla.Filas());
    // The table is addressed by column first, then row, both counted from 1.
    for (int fila = 1; fila <= tabla.Filas(); ++fila) {
        // Text that is not a number becomes 0.
        const int uno = tabla.Valor(1, fila).trimmed().toInt();
        ClsRama rama;
        switch (forma) {
        case Forma::SubSistemas: rama.SubSistema = uno; rama.Descripcion = tabla.Valor(2, fila); break;
        case Forma::Acciones: rama.Accion = uno; rama.Descripcion = tabla.Valor(2, fila); break;
        case Forma::Pares: rama.SubSistema = uno; rama.Accion = tabla.Valor(2, fila).trimmed().toInt(); break;
        }
        lista << rama;
    }
    return lista;
}

void ClsSeguridad::CargarColleccionesPermisos()
{
    const ClsAplicacion& app = *NEEDED1::Aplicacion;
    const int modulo = app.Modulo.trimmed().toInt();
    // The session lists are emptied before any query runs, so no entry of an earlier load stays
    // beside the new ones.
    ListaSubSistemas.clear();
    ListaAcciones.clear();
    ListaPermisos.clear();
    PermisosUsuario.clear();
    CargarSubSistemaPermisosModulo(app.Modulo);
    ListaSubSistemas = Cargar(Llamada(QStringLiteral("Seguridad_SubSistema_Lista")).Entero(modulo), Forma::SubSistemas);
    ListaAcciones = Cargar(Llamada(QStringLiteral("Seguridad_Acciones_Lista")), Forma::Acciones);
    ListaPermisos = Cargar(Llamada(QStringLiteral("Seguridad_Permisos_Listas")).Entero(modulo), Forma::Pares);
    // The parameters go in the order company, staff member, module; the other two queries with
    // this name pass them the same way.
    PermisosUsuario = Cargar(Llamada(QStringLiteral("Seguridad_Permisos_Personal3"))
                                 .Texto(NEEDED1::EmpresaSesion).Texto(app.Legajo).Entero(modulo),
                             Forma::Pares);
}

// Fills the lists of the module shown in the permission tree. They are kept apart from
// ListaSubSistemas and PermisosUsuario, so choosing another module here does not change what
// ComandoPermitido answers.
void ClsSeguridad::CargarSubSistemaPermisosModulo(const QString& modulo)
{
    if (modulo == m_modulo)
        return;
    m_modulo = modulo;
    const ClsAplicacion& app = *NEEDED1::Aplicacion;
    SubSistemasModulo = Cargar(Llamada(QStringLiteral("Seguridad_SubSistema_Lista")).Entero(modulo.trimmed().toInt()),
                               Forma::SubSistemas);
    PermisosUsuarioModulo = Cargar(Llamada(QStringLiteral("Seguridad_Permisos_Personal3"))
                                       .Texto(NEEDED1::EmpresaSesion).Texto(app.Legajo)
                                       .Entero(modulo.trimmed().toInt()),
                                   Forma::Pares);
}

// Uses the module last given to CargarSubSistemaPermisosModulo, so that call comes first; with
// none chosen, the module number sent is 0.
void ClsSeguridad::CargarPermisosLegajo(const QString& empresa, const QString& legajo)
{
    ListaPermisosLegajo = Cargar(Llamada(QStringLiteral("Seguridad_Permisos_Personal3"))
                                     .Texto(empresa).Texto(legajo).Entero(m_modulo.trimmed().toInt()),
                                 Forma::Pares);
}

// Builds the tree from lists already in memory: the module lists and ListaAcciones must be loaded
// before. Only the staff member's rights are queried here, and only with marcar; otherwise empresa
// and legajo are not used.
void ClsSeguridad::CargarSubSistemas(const QString& empresa, const QString& legajo, QTreeWidget* arbol, bool marcar)
{
    if (!arbol)
        return;
    if (marcar)
        CargarPermisosLegajo(empresa, legajo);
    arbol->clear();
    for (const ClsRama& subsistema : SubSistemasModulo) {
        QTreeWidgetItem* rama = nullptr;
        for (const ClsRama& permiso : PermisosUsuarioModulo) {
            if (permiso.SubSistema != subsistema.SubSistema)
                continue;
            // The branch is created at the first right found, so a subsystem in which the user
            // holds nothing does not appear.
            if (!rama) {
                rama = new QTreeWidgetItem(arbol, {subsistema.Descripcion});
                // The codes travel in UserRole, subsystem on the branch and action on the leaf, so
                // a node can be traced back to its pair without reading its text.
                rama->setData(0, Qt::UserRole, subsistema.SubSistema);
            }
            QString accion;
            for (const ClsRama& a : ListaAcciones)
                if (a.Accion == permiso.Accion) {
                    accion = a.Descripcion;
                    break;
                }
            // An action without a description shows its number: code 7 appears as "7". The tree
            // owns the nodes through their parent, and clear() deletes them.
            auto* hoja = new QTreeWidgetItem(rama, {accion.isEmpty() ? QString::number(permiso.Accion) : accion});
            hoja->setData(0, Qt::UserRole, permiso.Accion);
            // Qt draws a check box only once a check state is set, so without marcar the leaves
            // have none.
            if (marcar)
                hoja->setCheckState(0, PermisoOtorgado(ListaPermisosLegajo, permiso.SubSistema, permiso.Accion)
                                           ? Qt::Checked
                                           : Qt::Unchecked);
        }
    }
}
