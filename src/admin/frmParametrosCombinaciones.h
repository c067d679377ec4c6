#pragma once
// "Parametros Combinaciones": the stops where services connect and the
// longest wait at a connection. Each change of the stop list is stored at
// once; the minutes when the user leaves with "Volver".

#include "ui/Ventana.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class fpLongInteger;

class frmParametrosCombinaciones : public Ventana {
    Q_OBJECT
public:
    explicit frmParametrosCombinaciones(QWidget* padre = nullptr);

    fpLongInteger* fpMinutosEspera;
    QListWidget* lstParadas;
    QLineEdit* txtDescripcion;
    QPushButton* cmdBuscarParada;
    QListWidget* lstParadasBusqueda;
    QPushButton* cmdParadaAgregar;
    QPushButton* cmdParadaQuitar;
    QPushButton* cmdVolver;

    // Reloads the settings; the stop of that Id is selected (the first one
    // when it is not in the list); none without an Id.
    void Recargar(const QString& id = QString());
    void BuscarParadas();
    void Agregar();
    void Quitar();
    void Volver();

protected:
    bool Form_Load() override;
};
