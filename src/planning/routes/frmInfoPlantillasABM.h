#pragma once
// Adds (TipoOperacion 0), modifies (1) or shows (2) one characteristic
// template of a company with the characteristics ticked in its "Sel"
// column; saved in one batch. The services-on-sale board opens it to show
// a service's template.

#include <QString>
#include <memory>

#include "ui/Ventana.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class clsGrilla;
class fpText;
class vaSpread;

class frmInfoPlantillasABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(qint32 TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
public:
    explicit frmInfoPlantillasABM(QWidget* padre = nullptr);
    ~frmInfoPlantillasABM() override;

    qint32 TipoOperacion = 0;
    QString Empresa;
    QString Codigo;

    QGroupBox* fraDatos;
    QLabel* lblEmpresa;
    fpText* fpCodigo;
    fpText* fpDescripcion;
    QPlainTextEdit* fpComentario;
    QCheckBox* chkTodasCaract;
    QGroupBox* fraCaract;
    vaSpread* grdPlantillaCaract;
    QLabel* lblBusqueda;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;

    void AlternarSeleccion(int fila);
    void GrabarPlantilla();

protected:
    bool Form_Load() override;

private:
    void CargarPlantilla();
    void CargarTodasCaracteristicas();
    void FormatearGrillaCaracteristicasPlantilla();
    int ColumnaSel() const;
    bool ValidarDatos();

    std::unique_ptr<clsGrilla> BuscadorGrilla;
};
