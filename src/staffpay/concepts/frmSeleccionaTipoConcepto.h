#pragma once
// "Seleccionar Tipos de Conceptos": the concept types the server offers for
// a company (and a reference date), of which the user marks one or more.
// "&Aceptar" hides the window and leaves it loaded; the caller then reads
// the marked rows of its grid by the public column numbers and unloads it.

#include "ui/Ventana.h"

class QPushButton;
class vaSpread;

class frmSeleccionaTipoConcepto : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
public:
    explicit frmSeleccionaTipoConcepto(QWidget* padre = nullptr);

    QString Empresa;
    QString Fecha;               // empty: no reference date
    bool OmitirVencidos = false;

    static constexpr int m_lColID = 1, m_lColDescripcion = 2, m_lColVigenciaDesde = 3, m_lColVigenciaHasta = 4,
                         m_lColEmpresa = 5, m_lColPorKilometros = 6, m_lColPorHoras = 7, m_lColHoy = 8;

    vaSpread* grd;
    QPushButton *cmdAceptar, *cmdCancelar;

    void CargarGrilla();
    void Aceptar();
    // Whether the user accepted: the shared instance is still loaded.
    static bool Acepto();

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* e) override;
};
