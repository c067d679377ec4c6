#pragma once
// "Usuarios Zolm": the active users of the product family's systems in one
// company, as a tree grouped by system or by user, and its printout.

#include <QHash>
#include <QIcon>
#include <QVariant>

#include "ui/Ventana.h"

class CuadroCombo;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmInformesGerenciaUsuarios : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QVariant oCrystal MEMBER oCrystal)
public:
    explicit frmInformesGerenciaUsuarios(QWidget* padre = nullptr);

    QVariant oCrystal;

    CuadroCombo* cmbEmpresas;
    QPushButton* cmdSeleccionarEmpresas;
    QRadioButton* optSistema;
    QRadioButton* optUsuario;
    QPushButton* cmdBuscar;
    QTreeWidget* trvActual;
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;

    void Buscar();
    void Imprimir();
    // The node of a key (compared in upper case); null when there is none.
    QTreeWidgetItem* Nodo(const QString& clave) const;

protected:
    bool Form_Load() override;

private:
    QString Agrupacion() const;

    // ImageList1: the eleven pictures by key.
    QHash<QString, QIcon> m_imagenes;
    QHash<QString, QTreeWidgetItem*> m_nodos;
};
