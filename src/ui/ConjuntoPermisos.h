#pragma once
// The rights a window's commands check, each a name and the permission it
// stands for in the window's subsystem (the window's "Tag"):
//
//   Derechos = new ConjuntoPermisos(this, {{"cmdAsignarUnidades", "Asignar Micros"}, ...});
//   ...
//   if (!Derechos->Tiene("cmdAsignarUnidades"))
//       return;
//
// ClsSeguridad::BuscarPermisos grants them, with the window's buttons and
// menu items, when the window loads. Until then, and for a name the set does
// not hold, the answer is no; a right without a permission name is always held.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class ConjuntoPermisos : public QObject {
    Q_OBJECT
public:
    struct Derecho {
        QString Nombre;
        QString Permiso;
    };

    ConjuntoPermisos(QObject* ventana, const QList<Derecho>& derechos);

    bool Tiene(const QString& nombre) const;
    void Fijar(const QString& nombre, bool otorgado);
    QString Permiso(const QString& nombre) const;
    const QList<Derecho>& Derechos() const { return m_derechos; }
    // The names granted, in the set's order.
    QStringList Otorgados() const;

private:
    QList<Derecho> m_derechos;
    QHash<QString, int> m_indice;
    std::vector<bool> m_otorgado;
};
