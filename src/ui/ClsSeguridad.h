#pragma once
// The security object: what the logged-in user may do, loaded at login and
// applied to windows. A window's "Tag" property names its subsystem; a command
// button's "Tag" (a menu item's objectName) names the action. Every guarded
// command asks ComandoPermitido before it runs.

#include <QList>
#include <QString>
#include <optional>

#include "ClsRama.h"

class Llamada;
class QObject;
class QTreeWidget;
class QWidget;

class ClsSeguridad {
public:
    QString Modulo() const { return m_modulo; }

    // Loads the login lists for the session's user, company and module.
    void CargarColleccionesPermisos();
    void CargarSubSistemaPermisosModulo(const QString& modulo);
    // The rights of one staff member in Modulo, into ListaPermisosLegajo.
    void CargarPermisosLegajo(const QString& empresa, const QString& legajo);
    // Fills the tree with the subsystems of Modulo and the actions of each
    // that the user holds; with marcar, the staff member's rights are ticked.
    void CargarSubSistemas(const QString& empresa, const QString& legajo, QTreeWidget* arbol, bool marcar);

    // Enables exactly the tagged buttons and menu items the user holds, and
    // grants the rights of the window's permission sets (ConjuntoPermisos).
    void BuscarPermisos(QWidget* ventana) const;
    bool UsuarioTienePermiso(const QString& subsistema, const QString& accion) const;

    // The guard of every guarded command: true when the control takes no part
    // in permissions or the user holds its pair on that window.
    bool ComandoPermitido(const QWidget* ventana, const QObject* control) const;

    QList<ClsRama> ListaSubSistemas;
    QList<ClsRama> ListaAcciones;
    QList<ClsRama> ListaPermisos;
    QList<ClsRama> PermisosUsuario;
    QList<ClsRama> SubSistemasModulo;
    QList<ClsRama> PermisosUsuarioModulo;
    QList<ClsRama> ListaPermisosLegajo;

private:
    // The entries of a list: column 1 as SubSistema (or Accion when the
    // list holds actions), column 2 as Descripcion (or Accion for pairs).
    enum class Forma { SubSistemas, Acciones, Pares };
    static QList<ClsRama> Cargar(const Llamada& llamada, Forma forma);
    static int CodigoPorDescripcion(const QList<ClsRama>& lista, const QString& descripcion,
                                    int tipo);
    static bool PermisoOtorgado(const QList<ClsRama>& lista, int subsistema, int accion);
    // Whether the user holds the control's right; nullopt when it takes no part.
    std::optional<bool> PermisoDeControl(const QWidget* ventana, const QObject* control) const;

    QString m_modulo;
};

namespace Permisos {
// The "Tag" property of a window or control.
QString Tag(const QObject* objeto);
}
