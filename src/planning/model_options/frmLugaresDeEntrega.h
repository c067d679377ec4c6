#pragma once
// "Seleccionar Lugar de Entrega": the agencies of a company, to pick the one
// that hands the meals over. The meal types dialog sets Empresa and Accion 0,
// calls CargarGrilla and shows it; "&Aceptar" hides it with the chosen row
// active, "&Cancelar" or its close box leave Accion at 1.

#include <QString>
#include <memory>

#include "ui/Ventana.h"

class ListaCatalogo;
class QFrame;
class QLabel;
class QPushButton;
class vaSpread;

class frmLugaresDeEntrega : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(qint32 Accion MEMBER Accion)
public:
    explicit frmLugaresDeEntrega(QWidget* padre = nullptr);
    ~frmLugaresDeEntrega() override;

    QString Empresa;
    qint32 Accion = 0;   // 1: cancelled
    int m_lColCodigo = 1;
    int m_lColDescripcion = 2;

    vaSpread* grd;
    QFrame* panBusqueda;
    QLabel* lblBusqueda;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void CargarGrilla();

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Aceptar();

    std::unique_ptr<ListaCatalogo> m_lista;
    bool m_aceptado = false;
};
