#pragma once
// Asks to confirm the update of a seat map that is in use, showing where as a
// tree (service models, services, buses). A map used nowhere is confirmed at
// once, without showing the window.

#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class frmPlanoMicroUsos : public Ventana {
    Q_OBJECT
public:
    explicit frmPlanoMicroUsos(QWidget* padre = nullptr);

    // True when the update may go on: the map is used nowhere, or the user
    // accepted it. False when the user cancelled or closed the window, and
    // when where the map is used could not be asked (after a message).
    bool CargarGrillasUsos(const QString& sEmpresa, const QString& sDistribucion);

    QTreeWidget* trvUsosPlano;
    QLabel* lblTitulo;
    QLabel* lblPie;
    QPushButton* cmdAceptarActualizacion;
    QPushButton* cmdCancelarActualizacion;

private:
    void LlenarArbol();

    bool m_respuesta = false;
};
