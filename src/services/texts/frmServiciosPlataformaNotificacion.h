#pragma once
// "Notificacion de Ingreso o Egreso del Coche a la Plataforma": the notice
// of a service's coach entering or leaving the platform that the
// workstation's agency requested: who asked, the order number and the day,
// and later whether it was given.

#include "ui/Ventana.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
class fpDateTime;
class fpText;

class frmServiciosPlataformaNotificacion : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString FechaDMA MEMBER FechaDMA)
public:
    explicit frmServiciosPlataformaNotificacion(QWidget* padre = nullptr);
    ~frmServiciosPlataformaNotificacion() override;

    QString Empresa;
    QString Servicio;
    QString Fecha;
    QString FechaDMA;

    QGroupBox* fraServicio;
    QLineEdit* txtEmpresa;
    QLineEdit* txtServicio;
    QLineEdit* txtFecha;
    fpText* txtSolicitante;
    fpText* txtNroOrden;
    fpDateTime* txtFechaPedido;
    QCheckBox* chkNotificado;
    QWidget* fraBotones;
    QPushButton* cmdTraficoAcepta;
    QPushButton* cmdTraficoCancelar;

    bool EsNuevo() const { return m_esNuevo; }
    // The request day as the procedures take it: month/day/year without
    // leading zeros; 01/01/1900 for an empty field.
    QString FechaPedidoEnviada() const;
    // False when a field is missing or the server refused the notice: the
    // window stays open with what was typed.
    bool Grabar();

protected:
    bool Form_Load() override;

private:
    void CargarDatos();
    bool Validar();

    bool m_esNuevo = true;
};
