#pragma once
// The editor of one service quality: code, description, order, service
// category, the colour that identifies it (never white, none other's) and
// its amenities. The list sets its company (the full combo text), its mode
// (OpcionCalidad: "A" add, "M" modify) and, to modify, the quality's code; it
// writes the list's Exito.

#include <QString>

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QColorDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class fpLongInteger;
class fpText;

class frmCalidadesABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString OpcionCalidad MEMBER OpcionCalidad)
    Q_PROPERTY(QString CodigoCalidad MEMBER CodigoCalidad)
public:
    explicit frmCalidadesABM(QWidget* padre = nullptr);

    QString Empresa;
    QString OpcionCalidad;
    QString CodigoCalidad;

    QLabel* lblEmpresa;
    QGroupBox* fraDatos;
    fpText* txtCodigo;
    fpText* txtDescripcion;
    fpLongInteger* Orden;
    CuadroCombo* cmbCalidadLegal;
    QPushButton* cmdSeleccionarCalidadLegal;
    QGroupBox* fraColores;
    QPushButton* cmdSeleccionarColor;
    QLabel* lblColor;
    QLabel* lblEjemplo;
    QColorDialog* CommonDialog1;
    QGroupBox* Caracteristicas;
    QCheckBox* chkVideo;
    QCheckBox* chkBano;
    QCheckBox* chkBar;
    QCheckBox* chkMusica;
    QCheckBox* chkCama;
    QCheckBox* chkSemiCama;
    QCheckBox* chkAzafata;
    QCheckBox* chkTelefono;
    QCheckBox* chkExpendedora;
    QCheckBox* chkAire;
    QGroupBox* fraBotones;
    QPushButton* B_CalAlt;
    QPushButton* B_CalCan;

    void SeleccionarColor();
    void Grabar();

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CargarDiseno();
    void SeleccionarCalidadLegal();
    bool ValidarCalidad();
    bool ColorExistente(qint64 color) const;
    void LimpiarCampos();
    void MostrarColor(qint64 color);
    bool m_grabada = false;
};
