#pragma once
// "Líneas": the lines of a company (a 4-character code and a description)
// that group its services, with their editor; annulled lines are listed
// apart and can be activated again.

#include "ui/Ventana.h"

class ListaCatalogo;
class QCheckBox;
class QLabel;
class QPushButton;
class vaSpread;

class frmServiciosLineas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosLineas(QWidget* padre = nullptr);
    ~frmServiciosLineas() override;

    QString Empresa;
    // Written by the editor: true after a save.
    bool Exito = false;

    vaSpread* grdLineas;
    QLabel* lblBusqueda;
    QCheckBox* chkVerAnulados;
    QPushButton* cmdAgregar;
    QPushButton* cmdConsultar;
    QPushButton* cmdModificar;
    QPushButton* cmdAnular;
    QPushButton* cmdVolver;

    void CargarGrilla();
    void Agregar();
    void Consultar();
    void Modificar();
    void Anular();

protected:
    bool Form_Load() override;

private:
    void VerAnulados();
    bool HayFilas();
    // The editor in a mode; Exito as it left it.
    bool AbrirEditor(int tipoOperacion);

    ListaCatalogo* Lista;
    int m_colCodigo = 0;
    int m_colDescripcion = 0;
};
