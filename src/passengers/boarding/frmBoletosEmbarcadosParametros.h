#pragma once
// "Embarcados Parametros": per company, which columns of the boarding list
// are shown, which of them may be hidden at all, and their order. The
// services-on-sale board opens it with the company of its service; rows are
// reordered by dragging their "Columna" cell onto another row, and the whole
// configuration is saved in one request.

#include <QList>
#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmBoletosEmbarcadosParametros : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmBoletosEmbarcadosParametros(QWidget* padre = nullptr);

    QString Empresa;

    // One row of the configuration: the column's name as the boarding
    // window's design knows it, "1" shown, "1" may be hidden.
    struct ColumnaParametro {
        QString Columna, Visible, Opcional;
    };
    // The configuration of a company that has none, and of the restore command.
    static QList<ColumnaParametro> ColumnasPorDefecto();

    enum Col { ColOrden = 1, ColColumna = 2, ColVisible = 3, ColOpcional = 4 };

    vaSpread* grdColumnas;
    QPushButton* cmdAceptar;
    QPushButton* cmdRestaurar;
    QPushButton* cmdCancelar;
    QLabel* lblEmpresa;
    QLabel* lblAltaUsuario;
    QLabel* lblAltaFecha;

    int FilaArrastrada = 0;

    void CargarParametros();
    void RestaurarColumnas();
    // The dragged row lands in front of the row it is dropped on.
    void MoverFila(int destino);
    bool ValidarParametros() const;
    void GrabarParametros();

protected:
    bool Form_Load() override;

private:
    void AgregarFila(const ColumnaParametro& columna);
    void EscribirOrden();
    void grdColumnas_MouseDown(int boton, int x, int y);
    void grdColumnas_DragDrop(QWidget* origen, int x, int y);
    void cmdAceptar_Click();
};
