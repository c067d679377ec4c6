#pragma once
// Puts one service on sale or takes it off sale: shows the service, asks for
// the confirmation and asks the server for the change, with the notices and
// the forced inactivation the server's answer calls for.

#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;

class frmServiciosEstadoCambiar : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString EmpresaServicio MEMBER EmpresaServicio)
    Q_PROPERTY(QString ServicioCodigo MEMBER ServicioCodigo)
    Q_PROPERTY(QString ServicioEstado MEMBER ServicioEstado)
    Q_PROPERTY(QString ServicioFecha MEMBER ServicioFecha)
    Q_PROPERTY(QString ServicioHora MEMBER ServicioHora)
    Q_PROPERTY(bool PermisoExtraordinario MEMBER PermisoExtraordinario)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosEstadoCambiar(QWidget* padre = nullptr);

    QString EmpresaServicio;
    QString ServicioCodigo;
    QString ServicioEstado;
    QString ServicioFecha;
    QString ServicioHora;
    bool PermisoExtraordinario = false;
    bool Exito = false;

    QLabel* Tx_SerCod;
    QLabel* Tx_FecSal;
    QLabel* Tx_HorSal;
    QLabel* Tx_EstAct;
    QLabel* lblMensaje;
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    void B_Aceptar_Click();
    void B_Cancelar_Click();

protected:
    bool Form_Load() override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QString m_estado;
};
