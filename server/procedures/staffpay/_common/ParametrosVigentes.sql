-- The expense parameters of company @E in the columns of the editor's
-- controls: version @Item, or the one in force when @Item is 0. Sets @Item
-- to the version read (0 when the company has none).
SELECT coalesce((SELECT max(Item) FROM ReintegrosParametros WHERE Empresa = @E AND (@Item = 0 OR Item = @Item)), 0) AS "@Item";
