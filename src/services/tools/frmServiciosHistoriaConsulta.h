#pragma once
// The history of one dated service as a tree of events: the service (or the
// one it derives from) at the root, what happened to it and to the services
// derived from it under it, each node labelled and coloured by its event
// code, and the node of the service asked for marked. For an off-line
// service a button opens the audit trail of its off-line record.

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>

#include "ui/Ventana.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmServiciosHistoriaConsulta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(bool FueraLinea MEMBER FueraLinea)
    Q_PROPERTY(QString ServicioID MEMBER ServicioID)
public:
    explicit frmServiciosHistoriaConsulta(QWidget* padre = nullptr);

    // The item data role that holds a node's picture number (0: none).
    static constexpr int RolImagen = Qt::UserRole + 1;
    // The item data role that holds a node's key.
    static constexpr int RolClave = Qt::UserRole + 2;

    QString Empresa;
    QString Servicio;
    QString Fecha;
    bool FueraLinea = false;
    QString ServicioID;

    QTreeWidget* SSTree1;
    QList<QPixmap> ImageList1;
    QPushButton* cmdHistorial;
    QPushButton* cmdVolver;

    // The key of the asked service's node, as the history procedure gave it.
    const QString& ClaveSeleccionado() const { return m_claveSeleccionado; }
    // The node of that key; null when none.
    QTreeWidgetItem* Nodo(const QString& clave) const;

protected:
    bool Form_Load() override;

private:
    void CargarHistoria();
    void ArmarArbol();
    void AgregarNodo(QTreeWidgetItem* nodo, const QString& clave, const QString& texto);
    void MarcarSeleccionado();
    void MostrarHistorialFueraLinea();

    QString m_claveSeleccionado;
    // Nodes by key; the first node of a key stays.
    QHash<QString, QTreeWidgetItem*> m_nodos;
};
