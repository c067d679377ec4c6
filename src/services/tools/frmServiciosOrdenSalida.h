#pragma once
// The departure order (the bay's text) of the services of the board's last
// search: rows selected, a text applied to them, every row saved at once.
// It writes the board's Exito.
//
//   auto v = RegistroVentanas::Crear("frmServiciosOrdenSalida", tablero);
//   v->Fijar("Empresa", tablero->UltimaEmpresaAceptada);
//   Plataforma::MostrarModal(v.get());

#include <QString>
#include <memory>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class QWidget;
class clsGrilla;
class fpText;
class vaSpread;

class frmServiciosOrdenSalida : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmServiciosOrdenSalida(QWidget* padre = nullptr);
    ~frmServiciosOrdenSalida() override;

    QString Empresa;

    vaSpread* grdPrincipal;
    fpText* fpOrdenSalida;
    QPushButton* cmdAplicar;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QWidget* panBusqueda;
    QLabel* lblBusqueda;
    QPushButton* cmdCopiarAlPortapapeles;

protected:
    bool Form_Load() override;

private:
    void CargarServiciosOrden();
    void AplicarOrdenSalida();
    void GrabarOrdenesSalida();
    void Cancelar();
    int Columna(const QString& titulo) const;

    std::unique_ptr<clsGrilla> m_busqueda;
};
